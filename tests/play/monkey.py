"""Random input never crashes the game or logs an error, and the title can always be reached again.

By itself it plays a few short runs. A long one: tests/play/run tests/play/monkey.py --seeds 1-10 --minutes 60
"""

import argparse
import random

from support.driver import Failure, Game

SAVES = ["busy", "card-shop", "floor", "smelly", None]
KEYS = [*"WASDPTRQEFC", "Tab", "Space", "Return", "Escape", "Up", "Left", "Backspace"]
PAD_BUTTONS = ["a", "b", "x", "y", "leftshoulder", "rightshoulder", "lefttrigger", "righttrigger", "leftstick",
               "rightstick", "back", "start"]
PAD_AXES = ["leftx", "lefty", "rightx", "righty"]
TEXTS = ["0", "3.5", "-7", "1e40", "nan", "99999999999", "<b>Shop</b>", "カード", " "]
THINGS = ["InteractableObject", "InteractablePackagingBox", "ShelfCompartment", "InteractableCashierCounter",
          "InteractableCardCompartment", "InteractableOpenCloseSign", "InteractablePriceTag", "InteractableScanItem",
          "InteractableCustomerCash", "InteractableCounterMoneyChange", "InteractableWorkbench", "WorkerCollider"]
# Node names, which stay the same in every language.
WAYS_OUT = ["Main Menu", "Confirm", "Next day", "Skip", "Close", "Back", "Cancel"]
FINGERS = 2
FRAMES_A_MINUTE = 3600


class Monkey:
    def __init__(self, game, seed):
        self.game = game
        self.random = random.Random(seed)
        self.releases = {}
        self.habits = {self.tap_key: 10, self.hold_key: 4, self.press_mouse: 8, self.move_mouse: 5, self.click: 14,
                       self.visit: 6, self.press_pad: 3, self.push_stick: 1, self.touch: 2, self.type: 1, self.idle: 3,
                       self.let_go: 6}

    def act(self):
        self.random.choices(list(self.habits), self.habits.values())[0]()
        self.game(f"wait {self.random.choice([0, 0.02, 0.05, 0.1, 0.3, 0.7])}")

    def hold(self, press, release):
        self.game(press)
        self.releases[release] = True

    def let_go(self):
        for release in self.releases:
            self.game(release)
        self.releases = {}

    def point(self):
        return f"{self.random.randrange(1280)} {self.random.randrange(720)}"

    def tap_key(self):
        self.game(f"key {self.random.choice(KEYS)}")

    def hold_key(self):
        key = self.random.choice(KEYS)
        self.hold(f"key {key} down", f"key {key} up")

    def press_mouse(self):
        button = self.random.choice(["left", "left", "right"])
        if self.random.random() < 0.8:
            return self.game(f"mouse {button}")
        self.hold(f"mouse {button} down", f"mouse {button} up")

    def move_mouse(self):
        self.game(self.random.choice([f"mouse by {self.random.randint(-400, 400)} {self.random.randint(-150, 150)}",
                                      f"mouse to {self.point()}", f"mouse wheel {self.random.randint(-5, 5)}"]))

    def controls(self):
        return [item for item in self.game("ui")["items"] if item["clickable"]]

    def click(self):
        controls = [item for item in self.controls() if item["name"] != "Quit"]
        if controls:
            x, y, width, height = self.random.choice(controls)["rect"]
            self.game(f"mouse to {x + width // 2} {y + height // 2}", "mouse left")

    def visit(self):
        """Blind input seldom hits anything, so it also goes up to things and tries a key on them."""
        nodes = self.game.find(self.random.choice(THINGS))
        if not nodes:
            return
        node = self.random.choice(nodes)["id"]
        if self.game["pointerCaptured"]:
            self.let_go()
            self.game.attempt(f"walk {node}")
        self.game.attempt(f"aim {node}")
        self.random.choice([self.press_mouse, self.press_mouse, self.tap_key, self.hold_key])()

    def press_pad(self):
        if self.random.random() < 0.2:
            return self.game(self.random.choice(["pad plug", "pad plug", "pad unplug"]))
        self.game(f"pad {self.random.choice(PAD_BUTTONS)}")

    def push_stick(self):
        axis = self.random.choice(PAD_AXES)
        self.hold(f"pad {axis} {self.random.uniform(-1, 1):.2f}", f"pad {axis} 0")

    def touch(self):
        finger = self.random.randrange(FINGERS)
        self.hold(f"touch {finger} {self.random.choice(['down', 'move'])} {self.point()}", f"touch {finger} up 640 360")

    def type(self):
        self.game(f'type "{self.random.choice(TEXTS)}"')

    def idle(self):
        self.game(f"wait {self.random.uniform(1, 12):.1f}")

    def go_to_title(self):
        """As a lost player would: whatever looks like a way out, and else the keys that leave things."""
        self.let_go()
        for _ in range(400):
            self.game("wait 0.5")
            if self.game["scene"] == "Title":
                return
            offered = {item["name"] for item in self.controls()}
            way = next((name for name in WAYS_OUT if name in offered), None)
            if way and self.random.random() < 0.8:
                self.game.attempt(f'click "{way}"')
            else:
                self.random.choice([self.click, self.tap_key, self.press_mouse, self.press_pad,
                                    lambda: self.game("key Escape"), lambda: self.game("key Escape")])()
        raise Failure(f"the title cannot be reached from {self.game('state')['mode']}: {self.game.texts()}")


def play(seed, minutes):
    with Game(save=SAVES[seed % len(SAVES)], seed=seed) as game:
        monkey = Monkey(game, seed)
        frames = starts = 0
        while frames < minutes * FRAMES_A_MINUTE:
            try:
                if game["scene"] != "Start" and game["ready"]:
                    game.attempt('click "Continue"')
                monkey.act()
                assert game["errors"] == 0, "an error was logged"
                frames += game("stats")["frames"]
            except (Failure, BrokenPipeError):
                # A blind press may have hit "Quit", which is no crash.
                if game.process.wait(60) != 0:
                    raise
                game.start()
                starts += 1
        monkey.go_to_title()
    print(f"Seed {seed}: {frames / FRAMES_A_MINUTE:.0f} minutes of play, {starts} quits, back at the title", flush=True)


parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--seeds", default=f"1-{len(SAVES)}")
parser.add_argument("--minutes", type=float, default=3)
options = parser.parse_args()
first, _, last = options.seeds.partition("-")
for seed in range(int(first), int(last or first) + 1):
    play(seed, options.minutes)
