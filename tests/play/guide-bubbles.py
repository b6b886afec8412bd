"""The guide's words stand beside what they point at, clear of it and of what lies round it, and the till's refusal
beside the drawer, clear of its money, in a wide window and a narrow one.

With a folder as argument it leaves a picture of each of those moments there.
"""

import sys

from support import tutorial
from support.driver import Game
from support.geometry import overlaps
from support.till import Till, open_shop

SIZES = ("1280x720", "1024x768")
SHELF = "Shelf#1/ShelfCompartment"
PRICE_LABEL = f"{SHELF}#3/InteractablePriceTag"
# The screen's title, its tabs and the task card, and besides what each step points at, what lies round it.
EVERYWHERE = {"Card Packs", "Accessories", "Figurines", "All", "Task"}
NEIGHBOURS = {
    "Choose the card packs": ("License", "Locked"),
    "Open your cart": ("Subtotal",),
    "Choose Market": ("-10%", "Round", "+10%", "Done", "Profit on each"),
    "Choose Done": ("Market", "Profit on each"),
}


def look(game, name):
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/{name}.png")


def neighbours(items, said):
    """The labels and controls that the step's words must leave in sight; a value goes with the label before it."""
    kept = []
    for place, item in enumerate(items):
        if item["name"] in ("Instruction", "InstructionDetail"):
            continue
        if item["name"] == "Title" or item["text"] in EVERYWHERE or any(
                word in item["text"] for word in NEIGHBOURS.get(said, ())):
            kept.append(item)
            if item["text"] == "Subtotal":
                kept.append(items[place + 1])
    return kept


def expect_clear(game, size, shown):
    game("until 5 guide.ring != null", "wait 0.6")
    said = tutorial.instruction(game)
    guide = game["guide"]
    bubble, target = guide["bubble"], guide["target"]
    look(game, f"{size}-{len(shown) + 1:02}")
    shown.append(said)
    assert target and not overlaps(bubble, target), (size, said, bubble, target)
    covered = [(item["text"], item["rect"]) for item in neighbours(game("ui")["items"], said)
               if overlaps(item["rect"], bubble)]
    assert not covered, (size, said, bubble, covered)


def first_order_and_price(size):
    with Game(options=["--size", size]) as game:
        tutorial.begin(game)
        hands = tutorial.Mouse(game)
        shown = []
        while True:
            expect_clear(game, size, shown)
            if tutorial.obey(hands) == "Close your laptop":
                break
        assert {"Choose the card packs", "Open your cart"} <= set(shown), shown

        game("until 10 task == 2", "wait 3")
        box = max((box for box in game["boxes"] if box["amount"] > 0), key=lambda box: box["position"][1])
        game(f"walk {box['id']}", f"aim {box['id']}", "mouse left", "until 1 hand.box != null", "wait 0.3")
        game(f"walk {SHELF}#3", f"aim {SHELF}#3", "key R", "until 1 hand.box.open == true", "wait 0.5")
        game("key P down", "until 8 hand.box.amount == 0", "key P up", "until 3 task == 4")
        game("walk to 2.3 1.8", "aim at 3.3 0.5 0.7", "key P", "expect hand.box == null")
        game(f"walk {PRICE_LABEL}", f"aim {PRICE_LABEL}", "wait 0.2", "mouse left", 'until 1 text "Set Price"')
        expect_clear(game, size, shown)
        game('click "Market"')
        expect_clear(game, size, shown)
        assert shown[-2:] == ["Choose Market", "Choose Done"], shown


def wrong_change(size):
    with Game(save="stocked", options=["--size", size]) as game:
        game.continue_game()
        game("wait 5")
        open_shop(game)
        till = Till(game)
        till.man()
        till.expect("state != Idle", within=200)
        till.scan_all()
        till.take_payment()
        assert not till["byCard"], "the first customer of this save pays cash"
        game("key Space", 'until 1 text "not the right change"', "wait 0.3")
        look(game, f"{size}-till")
        notice = next(item["rect"] for item in game("ui")["items"] if item["text"] == "That is not the right change")
        slots = [game(f"where {till['id']}/Slot{piece}")["point"] for piece in ("50", "1", "0.5", "0.01")]
        # The notes' middles are a row apart from the coins'; the drawer reaches half a row beyond them.
        row = slots[2][1] - slots[0][1]
        left, right = min(x for x, _ in slots) - row / 2, max(x for x, _ in slots) + row / 2
        drawer = (left, slots[0][1] - row / 2, right - left, 2 * row)
        assert not overlaps(notice, drawer), (size, notice, drawer)


for size in SIZES:
    first_order_and_price(size)
    wrong_change(size)
