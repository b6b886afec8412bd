"""A save that lists 20,000 boxes, all inside each other on the delivery points, loads into a shop that can be played:
what fits stands in piles in front of the shop, and the player walks up, takes a box and carries it in."""

from support.driver import Game

with Game(save="boxes") as game:
    game.continue_game()
    boxes = game["boxes"]
    loose = [box for box in boxes if box["rack"] == -1]
    assert len(boxes) - len(loose) == 176, "the racks lost boxes"
    assert 1000 < len(loose) < 2000, f"{len(loose)} loose boxes"
    places = {tuple(round(value, 1) for value in box["position"]) for box in loose}
    assert len(places) == len(loose), "boxes lie inside each other"

    game("wait 3")
    player = game["position"]
    nearest = min(loose, key=lambda box: (box["position"][0] - player[0]) ** 2 + (box["position"][2] - player[2]) ** 2)
    game(f"walk {nearest['id']}", f"aim {nearest['id']}")
    game('expect text "Pick up box"', "mouse left", "expect mode == HoldingBoxState")
    game("walk to 0 4", "expect mode == HoldingBoxState", "expect position.z > 3")
    assert len(game["boxes"]) == len(boxes)
