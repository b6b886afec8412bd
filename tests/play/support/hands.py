"""One short day with a single device: `play_a_day(Pad(game))`, or `Finger(game)`."""

from .driver import Failure
from .till import CLOSING_TIME, PIECES, Till, amount

LABEL = "Shelf#1/ShelfCompartment#5"
COMPARTMENTS = range(3, 9)  # enough goods to last until both kinds of sale have come up


class Pad:
    BUTTONS = {
        "Laptop": "back", "Pick up box": "a", "Interact": "a", "Open box": "y", "Open pack": "y", "Tear open": "a",
        "Put item": "righttrigger", "Take item": "lefttrigger", "Throw": "b", "Leave counter": "b",
        "GiveChange": "y", "NextDayKey": "leftstick", "Next day": "a", "Album": "rightstick", "Close album": "rightstick",
    }

    UNSHOWN = {"Interact", "Tear open", "GiveChange", "NextDayKey"}  # known buttons that no hint of that name shows

    def __init__(self, game):
        self.game = game
        game("pad plug", "steer pad")

    def choose(self, control):
        self.game(f'select "{control}"', "pad a", "wait 0.1")

    def act(self, hint, phase=""):
        """Presses the button that the hint of that name shows."""
        if hint not in self.UNSHOWN:
            self.game(f'until 1 text "{hint}"')
        self.game(f"pad {self.BUTTONS[hint]} {phase}", "wait 0.1")

    def walk_forward(self, is_walking):
        self.game(f"pad lefty {-1 if is_walking else 0}")

    def point_at(self, node):
        is_in_sight = self.game.attempt(f"aim {node}")["ok"]
        self.game("pad a" if is_in_sight else "wait 0", "wait 0.1")

    def give(self, _, dollars):
        self.choose(f"Give{dollars:g}")

    def key_in(self, key):
        self.choose(f"Terminal{key}")

    def type_price(self, text):
        for control in ("Price", *(f"Key {key}" for key in text), "Done"):
            self.choose(control)


class Finger:
    NODES = {"GiveChange", "NextDayKey"}  # controls known by their node's name, not by a label

    def __init__(self, game):
        self.game = game
        game("steer touch")

    def choose(self, control):
        self.game(f'tap "{control}"', "wait 0.1")

    def act(self, hint, phase=""):
        if hint in ("Interact", "Tear open"):
            return self.touch(640, 200)
        if hint not in self.NODES:
            self.game(f'until 1 text "{hint}"')
        self.game(f'tap "{hint}" {phase}', "wait 0.1")

    def walk_forward(self, is_walking):
        """With the stick that the first touch brings up."""
        if is_walking:
            self.touch(640, 200)
            x, y, width, height = next(item["rect"] for item in self.game("ui")["items"] if item["name"] == "Stick")
            self.game(f"touch 2 down {x + width / 2:.0f} {y + height * 0.1:.0f}")
        else:
            self.game("touch 2 up 0 0")

    def touch(self, x, y):
        self.game(f"touch 1 down {x:.0f} {y:.0f}", "wait 0.05", f"touch 1 up {x:.0f} {y:.0f}", "wait 0.1")

    def point_at(self, node):
        self.touch(*self.game(f"where {node}")["point"])

    def give(self, _, dollars):
        self.choose(f"Give{dollars:g}")

    def key_in(self, key):
        self.choose(f"Key{key}")

    def type_price(self, text):
        """On the game's own keyboard, which a machine without one of its own brings up for a finger."""
        for control in ("Price", *(f"Key {key}" for key in text), "Done"):
            self.choose(control)


def use(hands, node, hint="Interact"):
    hands.game(f"walk {node}", f"aim {node}")
    hands.act(hint)


def order_and_stock(hands):
    game = hands.game
    known = {box["id"] for box in game["boxes"]}
    hands.act("Laptop")
    game("until 2 mode == PhoneState", "wait 0.4")
    more = ["More"] * (len(COMPARTMENTS) - 1)
    for control in ("Order Stock", "Order", *more, "Add to Cart", "Cart", "Pay", "Back", "Close laptop"):
        hands.choose(control)
    game("expect money < 1000", "until 1 uiMode == false", "wait 4")
    for number in COMPARTMENTS:
        delivered = [box for box in game["boxes"] if box["id"] not in known and box["amount"] > 0]
        stock(hands, max(delivered, key=lambda box: box["position"][1]), f"Shelf#1/ShelfCompartment#{number}")


def stock(hands, box, compartment):
    use(hands, box["id"], "Pick up box")
    fill(hands, compartment)


def fill(hands, compartment):
    """From the held box, which is thrown away once it is empty."""
    game = hands.game
    use(hands, compartment, "Open box")
    game("until 1 hand.box.open == true", "wait 0.5")
    hands.act("Put item", "down")
    game("until 8 hand.box.amount == 0")
    hands.act("Put item", "up")
    game("aim at 0 0 11")
    hands.act("Throw")


def set_price(hands):
    price = f"{hands.game['catalogue.0.marketPrice'] - 0.2:.2f}"
    use(hands, f"{LABEL}/InteractablePriceTag")
    hands.type_price(price)
    hands.choose("Done")
    hands.game("until 1 uiMode == false", f"expect catalogue.0.price == {price}")


def open_a_pack(hands):
    game = hands.game
    use(hands, LABEL, "Take item")
    game("until 1 hand.items.count == 1", "wait 0.5")
    hands.act("Open pack")
    for _ in range(100):
        game("wait 0.4")
        if game["mode"] == "DefaultState":
            return game("expect collection.packsOpened == 1")
        hands.act("Tear open")
    raise Failure("the pack does not come to an end")


def serve(hands, till):
    """Tells whether the customer paid by card."""
    game = hands.game
    assert till.has_customer(within=200)
    money = game["money"]
    game("wait 1.5")
    for attempt in range(100):
        if left := till["unscanned"]:
            hands.point_at(left[attempt % len(left)])
    till.expect("state == TakingCash")
    game("wait 0.3")
    hands.point_at(till["payment"])
    till.expect("state == GivingChange")
    game("wait 0.4")

    total, by_card = till["total"], till["byCard"]
    if by_card:
        for key in (*f"{total:.2f}", "Confirm"):
            hands.key_in("Point" if key == "." else key)
    else:
        cents = round(amount(game, "TillChangeDue") * 100)
        for piece in PIECES:
            count, cents = divmod(cents, piece)
            for _ in range(count):
                hands.give(till, piece / 100)
        hands.act("GiveChange")
    game(f"until 1 money == {money + total:.2f}")
    return by_card


def sell(hands):
    till = Till(hands.game)
    use(hands, "InteractableOpenCloseSign")
    hands.game("until 2 shopOpen == true")
    use(hands, till["id"])
    hands.game("expect mode == CashCounterState", "wait 0.5")
    kinds = set()
    while len(kinds) < 2:
        kinds.add(serve(hands, till))
    hands.act("Leave counter")


def end_the_day(hands):
    """As the banner says, however it words the pad's button or a finger's tap."""
    game = hands.game
    game(f"until 800 clock >= {CLOSING_TIME}", 'until 1 text "next day"', "wait 0.2")
    if isinstance(hands, Finger):
        game('expect text "Tap here to start next day"')
    hands.act("NextDayKey")
    if not game["reportShown"]:
        hands.choose("End the day")
    game('until 10 text "Next day"', "expect reportShown == true")
    hands.act("Next day")
    game("until 2 day == 2")


def play_a_day(hands):
    hands.game("until 30 scene == Title", "until 10 ready == true")
    hands.choose("Continue")
    hands.game('until 6 text "Let\'s go!"')
    hands.choose("Let's go!")
    hands.game("until 1 scene == Start", "until 10 ready == true")
    for step in (order_and_stock, set_price, open_a_pack, sell, end_the_day):
        step(hands)
