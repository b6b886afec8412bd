"""Goods on a distant shelf: every row shows unless the shelf is seen nearly head-on or from behind more than 6 m away,
and then only every other row of a compartment that holds 9 or more is left out."""

import math

from support.driver import Game

EYE_HEIGHT = 1.62
HEAD_ON, THINNING_DISTANCE = 0.7, 6


def forward(shelf):
    yaw = math.radians(shelf["yaw"])
    return math.sin(yaw), math.cos(yaw)


with Game(save="late") as game:
    game.continue_game()
    game("walk to 10 1")
    met = set()
    for aimed in game["shelves"]:
        x, _, z = aimed["position"]
        game(f"aim at {x} 1 {z}", "wait 0.1")
        eye_x, _, eye_z = body = game["position"]
        look = (x - eye_x, 1 - EYE_HEIGHT, z - eye_z)
        look = [part / math.hypot(*look) for part in look]
        for shelf, drawn in zip(game["shelves"], game["drawnGoods"]):
            (shelf_x, _, shelf_z), (ahead_x, ahead_z) = shelf["position"], forward(shelf)
            distance = math.dist((shelf_x, shelf_z), (body[0], body[2]))
            is_thinned = abs(look[0] * ahead_x + look[2] * ahead_z) > HEAD_ON and distance > THINNING_DISTANCE
            for stock, shown in zip(shelf["stock"], drawn):
                if shown == 0:
                    continue  # behind a solid back
                case = ("thinned" if is_thinned else "whole", stock["amount"] > 8, distance > 8)
                met.add(case)
                halved = is_thinned and stock["amount"] > 8
                assert (shown < stock["amount"]) == halved, (case, shelf["position"], stock, shown)
    # Far away at an angle, from a head-on view, and for compartments on either side of 8.
    assert {("whole", True, True), ("thinned", True, True), ("thinned", False, True)} <= met, met
