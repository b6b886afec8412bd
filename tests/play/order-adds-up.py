"""In the late shop, whose costs have moved for sixty days, an order adds up as it is shown: the units of a box at the
unit price make the box price, so many boxes of it the line, the lines the subtotal and with the delivery the total;
and paying takes that total, as the money and the day's supplies show."""

import math
import sys

from support import laptop
from support.driver import Game

BOXES = 4


def shot(game, name):
    """Into the folder given on the command line, if any."""
    if len(sys.argv) > 1:
        game(f"shot {sys.argv[1]}/{name}.png")


def cents(text):
    return round(float(text.replace(",", "")) * 100)


def screen_labels(game, title):
    """The labels of the screen with that title, which is drawn over whatever the driver also lists behind it."""
    items = game("ui")["items"]
    first = max(index for index, item in enumerate(items) if item["text"] == title)
    return [item for item in items[first:] if "textSize" in item and item["text"]]


def figure_beside(labels, text):
    """The first figure to the right of the label with that text, on its line."""
    x, y, _, height = next(item["rect"] for item in labels if item["text"] == text)
    middle = y + height / 2
    line = [item for item in labels
            if item["rect"][0] > x and abs(item["rect"][1] + item["rect"][3] / 2 - middle) < height / 2
            and "." in item["text"]]
    return cents(min(line, key=lambda item: item["rect"][0])["text"])


with Game(save="late") as game:
    game.continue_game()
    packs, boxes = laptop.line_of(game, "BasicCardPack", 32), laptop.line_of(game, "BasicCardBox", 16)
    game("key Tab", "until 3 mode == PhoneState", "wait 0.4", 'click "Order Stock"', 'click "All"')
    laptop.scroll_to(game, packs["label"])
    game(f'click "{packs["label"]}"', *['click "More"'] * (BOXES - 1), 'until 1 text "How many boxes?"')
    shot(game, "how-many-boxes")
    dialog = screen_labels(game, "How many boxes?")
    unit, box, line = (figure_beside(dialog, term) for term in ("Unit price", "Box price", "Total"))
    # Rounded to the cent as shown, a unit price times 32 is a whole number of cents.
    assert box == unit * packs["units"], (unit, box)
    assert line == BOXES * box, (box, line)
    game('click "Add to Cart"')
    laptop.add_to_cart(game, boxes, 1)

    game('click "Cart"', 'until 1 text "Your order"')
    shot(game, "cart")
    cart = screen_labels(game, "Your Cart")
    rows = [figure_beside(cart, ordered["label"]) for ordered in (packs, boxes)]
    subtotal, delivery, total = (figure_beside(cart, term) for term in ("Subtotal", "Delivery", "Total"))
    assert rows[0] == line, (rows, line)
    assert subtotal == sum(rows) and total == subtotal + delivery, (rows, subtotal, delivery, total)

    money, supplies, sales = game["money"], game["report.supplyCost"], game["report.checkoutCount"]
    game('click "Pay"', "wait 0.1")
    assert game["report.checkoutCount"] == sales, "a sale came in while paying; pay sooner"
    assert cents(str(supplies - game["report.supplyCost"])) == total, (supplies, game["report.supplyCost"], total)
    # Money is a 32-bit float, which at this much moves in steps of a power of two; the state gives it in cents.
    step = 2.0 ** (math.floor(math.log2(money)) - 23)
    assert abs(money - game["money"] - total / 100) <= step + 0.01, (money, game["money"], total)
