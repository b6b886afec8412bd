"""Watches the customers of a running game."""

import math

# Half the width and depth that nobody's feet may enter.
FOOTPRINTS = {"Shelf": (0.5, 0.2), "CashCounter": (0.7, 0.25)}


def distance(a, b):
    return math.dist(a["position"], b["position"])


def stands_in(customer, furniture):
    half_width, half_depth = FOOTPRINTS[furniture["type"]]
    x, _, z = (mine - its for mine, its in zip(customer["position"], furniture["position"]))
    yaw = math.radians(furniture["yaw"])
    return (abs(x * math.cos(yaw) - z * math.sin(yaw)) < half_width
            and abs(x * math.sin(yaw) + z * math.cos(yaw)) < half_depth)


def watch(game, seconds):
    """Gives the customers five times a second, and fails if one is ever inside a shelf or the counter."""
    solids = [piece for piece in game["shelves"] + game["furniture"] if piece["type"] in FOOTPRINTS]
    assert solids
    for _ in range(seconds * 5):
        game("wait 0.2")
        customers = game["customers"]
        for customer in customers:
            assert not any(stands_in(customer, piece) for piece in solids), f"{customer} walks through furniture"
        yield customers
