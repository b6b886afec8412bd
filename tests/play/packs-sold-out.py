"""The pack task once the shelf is sold out: its card says to order more, and its markers lead from the laptop to the
delivered box and from there to the shelf, until a pack is opened. While the box is carried, closed or open, the card
says to put its packs on a shelf.

With a folder as argument it leaves a picture of the task card and the laptop's marker there.
"""

import sys

from support import cards, laptop, till, tutorial
from support.driver import Game
from support.geometry import flat_distance

SHELF = "Shelf#1/ShelfCompartment#1"
TASK = "Take a card pack from the shelf and open it"


def markers(game):
    """The names of the arrows that are up, in the shop and on the screen, with where they stand."""
    raised = game.find("HintMarker") + [node for node in game.find("ClipPlayer") if node["name"] == "LaptopMarker"]
    return {node["name"]: node["position"] for node in raised}


def expect_way(game, line, marker=None):
    game("wait 0.2")
    assert tutorial.task_detail(game) == line, tutorial.task_detail(game)
    raised = markers(game)
    assert set(raised) == ({marker} if marker else set()), raised
    return raised.get(marker)


with Game(save="last-packs") as game:
    game.continue_game()
    game("wait 0.5", f'expect text "{TASK}"')
    expect_way(game, None, "TakeHint")

    # Nobody serves at the till, so the last two packs stay in their buyers' hands.
    game("until 120 shelves.0.stock.0.amount == 0")
    expect_way(game, "No card packs left: order more on your laptop", "LaptopMarker")
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/packs-sold-out.png")
    assert laptop.order(game, "BasicCardPack")

    game("until 10 boxes.count == 1")
    box = game["boxes.0"]
    arrow = expect_way(game, "Put the packs from their box on a shelf", "Marker")
    assert flat_distance(arrow, box["position"]) < 0.3, (arrow, box)
    # The box in the hands still holds the packs, closed or open; the shelf's marker shows where they go until the
    # player stands at it.
    till.use(game, box["id"])
    expect_way(game, "Put the packs from their box on a shelf", "FillHint")
    game("key Q", "until 1 mode == MovingBoxState", "wait 0.2")
    assert tutorial.task_detail(game) == "Put the packs from their box on a shelf", tutorial.task_detail(game)
    game("mouse left", "until 1 mode == DefaultState")
    till.use(game, box["id"])
    game(f"walk {SHELF}", f"aim {SHELF}", "key R", "until 1 hand.box.open == true", "wait 0.5")
    expect_way(game, "Put the packs from their box on a shelf")
    game("key P down", "until 8 hand.box.amount == 0", "key P up", "walk to 2.3 1.8", "aim at 3.3 0.5 0.7", "key P")
    expect_way(game, None, "TakeHint")

    game(f"walk {SHELF}", f"aim {SHELF}", "key T", "until 1 hand.items.count == 1", "wait 0.3")
    assert markers(game) == {} and tutorial.task_detail(game) is None
    cards.open_packs(game)
    game("until 2 task == 9")
