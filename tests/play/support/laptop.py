"""What a player does on the laptop and at a price label.

Each step starts and ends with the player free in the world, with empty hands. A purchase tells whether it went through.
"""

from collections import Counter
from contextlib import contextmanager

from .driver import Failure


@contextmanager
def app(game, name):
    """`with app(game, "Bills"):` opens the laptop and the app, and puts both away afterwards."""
    game("key Tab", "until 3 mode == PhoneState", "wait 0.4", f'click "{name}"')
    yield
    while game.attempt('expect notext "Back"')["ok"] is False:
        game("key Escape")
    game('click "Close laptop"', "until 1 uiMode == false")


def scroll_to(game, label):
    """Wheels the open list down until that label shows, clear of the list's edges."""
    for _ in range(120):
        items = game("ui")["items"]
        x, y, _, height = [item["rect"] for item in items if item["name"] == "Back"][-1]
        shown = [item["rect"] for item in items if item["text"] == label]
        if shown and shown[0][3] >= 0.45 * height:
            return
        game(f"mouse to {x + 6 * height} {y + 6 * height}", "mouse wheel -2", "wait 0.5")
    raise Failure(f"the list has no '{label}'")


def paid(game, *commands):
    """Whether the commands cost money. A refusal is waited out, so that it covers nothing."""
    before = game["money"]
    game(*commands, "wait 0.1")
    if game["money"] < before:
        return True
    game("wait 2.1")
    return False


def line_of(game, item_type, units=None):
    """The first catalogue line of that item, or the one with so many units in a box."""
    return next(line for line in game["catalogue"] if line["type"] == item_type and units in (None, line["units"]))


def add_to_cart(game, line, boxes):
    """In the stock app."""
    game('click "All"')
    scroll_to(game, line["label"])
    game(f'click "{line["label"]}"', *['click "More"'] * (boxes - 1), 'click "Add to Cart"')


def order(game, item_type, boxes=1, units=None):
    return order_lines(game, [line_of(game, item_type, units)] * boxes)


def order_lines(game, lines):
    """A box of each catalogue line given, in one order; a line may be given more than once. A refused order is taken
    out of the cart again."""
    boxes = Counter(line["label"] for line in lines)
    with app(game, "Order Stock"):
        for line in {line["label"]: line for line in lines}.values():
            add_to_cart(game, line, boxes[line["label"]])
        is_paid = paid(game, 'click "Cart"', 'click "Pay"')
        if not is_paid:
            game('click "Remove"')
    return is_paid


def buy_license(game, item_type, units=None):
    line = line_of(game, item_type, units)
    label = f"{line['label']} License"
    with app(game, "Order Stock"):
        game('click "All"')
        scroll_to(game, label)
        is_paid = paid(game, f'click "{label}/{"Buy" if game["level"] >= line["level"] else "Locked"}"')
    return is_paid


def buy_furniture(game, name):
    """By the name on its tile. It arrives in a box on the pavement."""
    with app(game, "Furniture"):
        scroll_to(game, name)
        game(f'click "{name}"')
        is_paid = "Buy this piece?" in game.texts() and paid(game, 'click "Buy"')
    return is_paid


def buy_room(game, warehouse=False):
    """The next section of the shop; with `warehouse`, the warehouse itself and from then on its next section."""
    rooms = game["rooms"]
    with app(game, "Expand Shop"):
        game('click "Warehouse"' if warehouse else 'click "Shop Floor"')
        if warehouse and not rooms["hasWarehouse"]:
            label = "Buy the warehouse"
        else:
            label = f"Shop Expansion {rooms['warehouse' if warehouse else 'shop'] + 1}"
            scroll_to(game, label)
            game("mouse wheel -1", "wait 0.5")
        is_paid = paid(game, f'click "{label}/{"Buy" if "Buy" in game.texts() else "Locked"}"')
    return is_paid


def pay_bills(game):
    if not any(bill["amount"] > 0 for bill in game["bills"].values()):
        return False
    with app(game, "Bills"):
        is_paid = paid(game, 'click "Pay All"')
    return is_paid


def set_price(game, label, price=None):
    """Walks to a price label ("Shelf#1/ShelfCompartment#5/InteractablePriceTag") and types the price, or takes the market's."""
    game(f"walk {label}", f"aim {label}", "mouse left", 'until 1 text "Set Price"', "wait 0.1")
    if price is None:
        game('click "Market"')
    else:
        game('click "Price"', f'type "{price:.2f}"', "key Return")
    game('click "Done"', "until 1 uiMode == false")
