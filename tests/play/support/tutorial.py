"""The first minutes of a new game: `begin(game)` leaves the player free at the first task."""


def watch_intro(game):
    """Also for a start without it."""
    game('until 12 text "Name your shop at the golden ring"', "wait 2")


def walk_into_ring(game):
    game("key W down", 'until 3 text "Name my shop"', "key W up", "wait 0.3")


def name_shop(game, name="Foil and Till"):
    game('click "Name my shop"', "wait 0.3", f'type "{name}"', "key Return", "wait 0.3", 'click "Confirm"')
    game("until 1 task == 1", "wait 0.3")


def begin(game):
    """From the splash screen. The guided steps go on from here: they ask for an order of card packs."""
    game.new_game()
    watch_intro(game)
    walk_into_ring(game)
    name_shop(game)


def task_card(game):
    """The text of the task on the screen, or None."""
    texts = game.texts()
    return texts[texts.index("Task") + 2] if "Task" in texts else None


def task_detail(game):
    """The line under the task card that says how to go on, or None."""
    return next((item["text"] for item in game("ui")["items"] if item["name"] == "TaskDetail"), None)


def expect_priced_above_cost(game):
    """The first goods, the card packs, sell for more than they cost."""
    packs = game["catalogue.0"]
    assert packs["price"] > packs["averageCost"], packs


def instruction(game):
    """What the guided step says now, or None."""
    return next((item["text"] for item in game("ui")["items"] if item["name"] == "Instruction"), None)


class Mouse:
    """Mouse and keys, with the operations of `hands.Pad` and `hands.Finger` that the guided steps need."""

    def __init__(self, game):
        self.game = game

    def choose(self, control):
        self.game(f'click "{control}"', "wait 0.1")

    def act(self, hint):
        """Presses the key that stands beside that hint."""
        items = [item for item in self.game("ui")["items"] if item["text"]]
        place = max(index for index, item in enumerate(items) if item["text"] == hint)
        self.game(f"key {items[place - 1]['text']}", "wait 0.1")

    def touch(self, x, y):
        self.game(f"mouse to {x:.0f} {y:.0f}", "mouse left")


def obey(hands):
    """Does what the ring points at, and waits for the next step. Gives the instruction that was followed."""
    game = hands.game
    game("until 5 guide.ring != null", "wait 0.5")
    said = instruction(game)
    if said in ("Open your laptop", "Open your album"):
        hands.act(said.split()[-1].title())
        game("wait 1")
    elif hasattr(hands, "touch"):
        hands.touch(*game["guide.ring"])
    else:
        if not game["guide.blocker"]:
            game(f'select "{said.removeprefix("Choose ")}"')
        game("pad a")
    game("wait 0.6")
    return said


def obey_all(hands):
    """To the end of a run of steps. Gives their instructions."""
    said = [obey(hands)]
    while hands.game["guide.ring"]:
        assert len(said) < 12, f"the steps go round in circles: {said}"
        said.append(obey(hands))
    return said
