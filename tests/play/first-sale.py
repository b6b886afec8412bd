"""A newcomer's first day by keys and mouse, from the delivered box to the first customer's whole sale and the first
pack, doing only what the task card's line and the hints say. Refusals say why.

With a folder as argument it leaves a picture of each of those moments there.
"""

import re
import sys

from support import cards, till, tutorial
from support.driver import Game
from support.geometry import flat_distance, overlaps
from support.till import PIECES, Till

SHELF = "Shelf#1/ShelfCompartment"
PRICE_LABEL = f"{SHELF}#3/InteractablePriceTag"


def look(game, name):
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/{name}.png")


def hint_row(game, action):
    """The visible labels that stand in a row with that hint's action name."""
    items = game("ui")["items"]
    _, y, _, height = next(item["rect"] for item in items if item["text"] == action)
    return [item["text"] for item in items if item["text"] and abs(item["rect"][1] + item["rect"][3] / 2 - y - height / 2) < 8]


def key_of(game, action):
    """The key cap's letters beside a hint, as `key` takes them."""
    items = [item for item in game("ui")["items"] if item["text"]]
    place = max(index for index, item in enumerate(items) if item["text"] == action)
    return items[place - 1]["text"]


def says(game, line):
    game(f'until 2 text "{line}"')
    assert tutorial.task_detail(game) == line, tutorial.task_detail(game)


def refuses(game, command, why):
    game(command, f'until 1 text "{why}"', "wait 2.2")


def order_first_box(game):
    """The steps' words leave the laptop's tabs and the task card to be read."""
    hands = tutorial.Mouse(game)
    keep_clear = ("Card Packs", "Accessories", "Figurines", "All", "Task", "Order a box of goods on your laptop")
    while True:
        game("until 5 guide.ring != null", "wait 0.5")
        items = game("ui")["items"]
        words = [item for item in items if item["name"] in ("Instruction", "InstructionDetail")]
        covered = [item["text"] for item in items if item["text"] in keep_clear for said in words
                   if overlaps(item["rect"], said["rect"])]
        assert not covered, (tutorial.instruction(game), covered)
        if tutorial.obey(hands) == "Close your laptop":
            return


def stock_shelf(game):
    box = max((box for box in game["boxes"] if box["amount"] > 0), key=lambda box: box["position"][1])
    game(f"walk {box['id']}", f"aim {box['id']}")
    refuses(game, "key P", "Your hands are empty")
    game("mouse left", "until 1 hand.box != null", "wait 0.3")
    refuses(game, "key C", "Put down what you hold to open the album")
    assert not game["uiMode"]
    game(f"walk {SHELF}#3", f"aim {SHELF}#3", "key R", "until 1 hand.box.open == true", "wait 0.5")
    game("key P down", "until 8 hand.box.amount == 0", "key P up", "until 3 task == 4")


def price_goods(game):
    """The label offers nothing to full hands, and the card says so first."""
    game(f"aim {PRICE_LABEL}")
    says(game, "Put down what you hold first: a label needs free hands")
    look(game, "price-step-holding")
    game("walk to 2.3 1.8", "aim at 3.3 0.5 0.7", "key P", "expect hand.box == null")
    says(game, "Look at the label under the goods and click Set price")
    game(f"walk {PRICE_LABEL}", f"aim {PRICE_LABEL}", "wait 0.2")
    assert "Set price" in game.texts()
    look(game, "price-step")
    # The price starts at the lowest there is, which would lose money on every sale, so Done waits for Market.
    game("mouse left", 'until 1 text "Set Price"', "until 1 guide.blocker == true")
    says(game, "Choose Market, then Done")
    look(game, "price-screen")
    assert not game.attempt('click "Done"')["ok"]
    game('click "Market"', 'until 1 text "Choose Done"', 'click "Done"', "until 1 uiMode == false")
    tutorial.expect_priced_above_cost(game)


def step_behind_counter(game, counter):
    says(game, "Look at the counter and click Serve customers")
    marker = next(node["position"] for node in game.find("HintMarker"))
    game(f"walk {counter['id']}", f"aim {counter['id']}", "wait 0.2")
    assert "Serve customers" in game.texts()
    look(game, "counter-step")
    game("mouse left", "expect mode == CashCounterState", "wait 0.5")
    # The marker stood over the cashier's place, which paths keep clear of while it is manned.
    place = next(node["position"] for node in game.find("NavCut") if node["name"] == "CashierCut")
    assert flat_distance(marker, place) < 0.3, (marker, place)


def count_out(game, counter, dollars):
    cents = round(dollars * 100)
    for piece in PIECES:
        count, cents = divmod(cents, piece)
        for _ in range(count):
            game(f"aim {counter['id']}/Slot{piece / 100:g}", "mouse left", "wait 0.05")


def first_sale(game, counter):
    """Each action of the sale is named on the card as it comes, and the one that ends it is a hint while it applies."""
    says(game, "Wait for a customer to bring goods to the counter")
    game("until 90 counters.0.state == ScanningItem")
    says(game, "Click each item on the counter to scan it")
    look(game, "sale-scan")
    counter.scan_all()
    says(game, "Click the money or card that the customer holds out")
    assert "Finish sale" not in game.texts()
    money = game["money"]
    counter.take_payment()
    total = counter["total"]
    if counter["byCard"]:
        game('until 1 text "Key "')
        keyed = re.fullmatch(r"Key \$?([\d.]+) into the card terminal, then confirm", tutorial.task_detail(game)).group(1)
        assert float(keyed) == total
        counter.key_in(total)
    else:
        game('until 1 text "in change from the drawer"')
        owed = re.fullmatch(r"Give \$?([\d.]+) in change from the drawer", tutorial.task_detail(game)).group(1)
        count_out(game, counter, float(owed))
        says(game, "The change is right: now Finish sale")
        look(game, "sale-finish")
        game(f"key {key_of(game, 'Finish sale')}")
    counter.expect("state == Idle")
    game(f"until 1 money == {money + total:.2f}")
    assert "Finish sale" not in game.texts()


def open_pack(game):
    """Tearing takes a held press, and its hint says so; putting the pack back does not, and its hint looks different."""
    game(f"walk {SHELF}#3", f"aim {SHELF}#3", "key T", "until 1 hand.items.count == 1", "wait 0.3")
    refuses(game, "key C", "Put down what you hold to open the album")
    game("key R", "until 2 opening.state == Readying", "wait 0.4")
    assert "Hold" in hint_row(game, "Tear open"), hint_row(game, "Tear open")
    look(game, "pack")
    assert "Hold" not in hint_row(game, "Put pack back"), hint_row(game, "Put pack back")
    game("mouse left", "until 2 opening.state == Tearing", "wait 1", "expect opening.state == Tearing")
    assert "Hold" in hint_row(game, "Tear open")
    game("mouse left down", "until 20 opening.state == Admiring", "mouse left up", "until 2 opening.state == Done")
    game("mouse left", "until 2 opening == null", "wait 0.5")


def look_in_album(game):
    """The hints stand in a row along the lower edge, clear of the album's frame, which ends higher up."""
    cards.open_album(game)
    look(game, "album")
    hints = [item["rect"] for item in game("ui")["items"] if item["name"] == "Hint"]
    assert len(hints) == 3 and all(top > 640 for _, top, _, _ in hints), hints
    cards.close_album(game)
    # Back in the shop they stand in a column again, but for the laptop's and the album's, which share the lowest row.
    hints = [item["rect"] for item in game("ui")["items"] if item["name"] == "Hint"]
    lowest = max(top for _, top, _, _ in hints)
    assert len({left for left, top, _, _ in hints if top < lowest}) == 1, hints
    assert len([top for _, top, _, _ in hints if top == lowest]) == 2, hints


with Game() as game:
    tutorial.begin(game)
    order_first_box(game)
    game("until 10 task == 2", "wait 3")
    stock_shelf(game)
    price_goods(game)
    till.open_shop(game)
    counter = Till(game)
    step_behind_counter(game, counter)
    first_sale(game, counter)
    counter.leave()
    open_pack(game)
    look_in_album(game)
