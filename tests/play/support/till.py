"""A shopkeeper's day, in steps: open up, serve at the till, and close. Amounts are dollars."""

from .driver import Failure

PIECES = (5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1)  # cents
CLOSING_TIME = 21 * 60


def label(game, name):
    """The text of the visible label with that node name."""
    for item in game("ui")["items"]:
        if item["name"] == name:
            return item["text"]
    raise Failure(f"no label '{name}' is visible")


def amount(game, name):
    return float(label(game, name).replace("$", "").replace(",", ""))


def use(game, node):
    game(f"walk {node}", f"aim {node}", "mouse left", "wait 0.2")


def steer_pad_pointer(game, point, within=6):
    """Pushes the right stick until the pad's pointer at the till is within that many pixels of the point, slowing as
    it comes near."""
    for _ in range(400):
        way = [goal - now for goal, now in zip(point, game["pointer"])]
        if max(map(abs, way)) < within:
            break
        push = [0 if abs(w) < within * 2 / 3 else (1 if abs(w) > 60 else 0.4) * (1 if w > 0 else -1) for w in way]
        game(f"pad rightx {push[0]}", f"pad righty {push[1]}", "wait 0.017")
    game("pad rightx 0", "pad righty 0", "wait 0.05")


def open_shop(game):
    if not game["shopOpen"]:
        use(game, "InteractableOpenCloseSign")
    game("until 2 shopOpen == true")


def switch_lights(game):
    use(game, "InteractableLightSwitch")


def end_day(game):
    """From 21:00 to the finished report, whoever still queues."""
    game(f"until 800 clock >= {CLOSING_TIME}", "wait 0.1", "key Return", "wait 0.1")
    if not game["reportShown"]:
        game('click "End the day"')
    game('until 10 text "Next day"', "expect reportShown == true")


def start_next_day(game):
    day = game["day"]
    game('click "Next day"', f"until 2 day == {day + 1}", "wait 2.6", "expect clock == 480")


class Till:
    """One cash counter, by its place in the state's `counters`: `till = Till(game); till.man(); till.serve()`."""

    def __init__(self, game, index=0):
        self.game = game
        self.path = f"counters.{index}"

    def __getitem__(self, field):
        return self.game[f"{self.path}.{field}"]

    def expect(self, condition, within=1):
        self.game(f"until {within} {self.path}.{condition}")

    def man(self):
        use(self.game, self["id"])
        self.game("expect mode == CashCounterState", "wait 0.5")

    def leave(self):
        self.game("key F", "expect mode == DefaultState", "wait 0.6")

    def has_customer(self, within):
        return self.game.attempt(f"until {within} {self.path}.state != Idle")["ok"]

    def unscanned_names(self):
        """The node names of the articles still to scan, which `aimed` gives, by their ids."""
        nodes = self.game.find("InteractableScanItem") + self.game.find("InteractableCard3d")
        return {node["id"]: node["name"] for node in nodes if node["id"] in self["unscanned"]}

    def scan_all(self):
        """Goods lie in a heap, so a click may scan another one than was aimed at."""
        for _ in range(200):
            left = self["unscanned"]
            if not left:
                return self.expect("state == TakingCash")
            if any(self.game.attempt(f"aim {article}")["ok"] for article in reversed(left)):
                self.game("mouse left")
            self.game("wait 0.1")
        raise Failure("the goods cannot be scanned")

    def take_payment(self):
        self.game("wait 0.3", f"aim {self['payment']}", "mouse left")
        self.expect("state == GivingChange")
        self.game("wait 0.4")

    def lay_out(self, dollars):
        """With the fewest pieces, from the drawer."""
        cents = round(dollars * 100)
        for piece in PIECES:
            count, cents = divmod(cents, piece)
            for _ in range(count):
                self.game(f"aim {self['id']}/Slot{piece / 100:g}", "mouse left", "wait 0.05")

    def key_in(self, dollars):
        """On the terminal's own keys."""
        for key in f"{dollars:.2f}":
            self.game(f'click "Terminal{"Point" if key == "." else key}"')
        self.game('click "TerminalConfirm"')

    def finish_payment(self):
        """Reads the till's screen and pays out or keys just what it says. Gives the takings."""
        if self["byCard"]:
            total = amount(self.game, "TillTotal")
            self.key_in(total)
        else:
            total = amount(self.game, "TillCost")
            self.lay_out(amount(self.game, "TillChangeDue") - amount(self.game, "TillChangeGiven"))
            self.game("key Space")
        self.expect("state == Idle")
        self.game("wait 0.1")
        return total

    def serve(self):
        """The customer at the counter, from wherever the sale stands. Gives the takings."""
        if self["state"] == "ScanningItem":
            self.scan_all()
        if self["state"] == "TakingCash":
            self.take_payment()
        return self.finish_payment()

    def serve_until(self, clock):
        """Everyone who comes before that minute of the day. Gives the takings."""
        takings = 0
        while self.game["clock"] < clock:
            if self.has_customer(within=2):
                takings += self.serve()
        return takings
