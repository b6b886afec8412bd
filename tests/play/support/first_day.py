"""A newcomer's first day with one device, from an empty folder through the first customer's whole sale and on through
the day's end and its report into day 2, doing what the task cards, the guided steps and the hints say:
`first_day(Pad(game))`, or `Finger(game)`."""

from . import hands, tutorial
from .geometry import inside
from .till import Till

SHELF = "Shelf#1/ShelfCompartment"
STOCKED = 5  # the compartment whose label the newcomer prices


def expect_task(game, text):
    game(f'until 5 text "{text}"')
    assert tutorial.task_card(game) == text, tutorial.task_card(game)


def open_the_name_keyboard(player):
    """From the intro to the on-screen keyboard of the shop's name, which a pad and a finger alike get on a machine
    without one of its own."""
    game = player.game
    tutorial.watch_intro(game)
    player.walk_forward(True)
    game('until 3 text "Name my shop"')
    player.walk_forward(False)
    player.choose("Name my shop")
    game("wait 0.3")
    player.choose("NameField")
    game('until 1 text "Keyboard"', "wait 0.2")


def name_the_shop(player, name):
    game = player.game
    open_the_name_keyboard(player)
    # It starts with the name that the game made up, which is at most 30 letters long.
    for key in (*["backspace"] * 30, *(f"Key {letter}" for letter in name), "Done"):
        player.choose(key)
    confirm_the_name(player, name)
    game("wait 0.3")


def confirm_the_name(player, name):
    """Once the keyboard has closed on it: the name is set, confirmed and taken whole."""
    game = player.game
    for control in ("Set name", "Confirm"):
        game("wait 0.3")
        player.choose(control)
    game("until 1 task == 1")
    assert game["shopName"] == name, game["shopName"]


def expect_only_actions_on_hints(game):
    """A finger needs no key: each hint shows its action's picture and name alone."""
    items = game("ui")["items"]
    for hint in (item for item in items if item["name"] == "Hint"):
        texts = [item["text"] for item in items if item["text"] and inside(item["rect"], hint["rect"])]
        assert len(texts) == 1, texts


def open_the_album(player):
    """Wherever the keys can: by touch, too, from the first task on."""
    player.act("Album")
    player.game("until 2 mode == ViewAlbumState", "wait 1")
    player.act("Close album")
    player.game("until 2 mode == DefaultState", "wait 1")


def rect_of(game, caption):
    """The control's, which is larger than its caption's label."""
    return max((item["rect"] for item in game("ui")["items"] if item["text"] == caption), key=lambda r: r[2] * r[3])


def price_as_guided(player):
    """From the lowest price, at which each sale would lose money, the guide leads to the market's."""
    game = player.game
    hands.use(player, f"{SHELF}#{STOCKED}/InteractablePriceTag")
    game('until 1 text "Set Price"')
    for button in ("Market", "Done"):
        game("until 1 guide.ring != null")
        x, y = game["guide.ring"]
        assert inside((x, y, 0, 0), rect_of(game, button)), (button, game["guide.ring"], rect_of(game, button))
        assert tutorial.obey(player) == f"Choose {button}"
    game("until 1 uiMode == false")
    tutorial.expect_priced_above_cost(game)


def first_day(player):
    game = player.game
    game("until 30 scene == Title", "until 10 ready == true")
    player.choose("New Game")
    game("until 30 scene == Start", "until 10 ready == true")
    name_the_shop(player, "corner")

    expect_task(game, "Order a box of goods on your laptop")
    tutorial.obey_all(player)
    expect_task(game, "Pick up the box outside the shop")
    if isinstance(player, hands.Finger):
        open_the_album(player)
    box = max((box for box in game["boxes"] if box["amount"] > 0), key=lambda box: box["position"][1])
    game(f"walk {box['id']}", f"aim {box['id']}", 'until 1 text "Take item"')
    if isinstance(player, hands.Finger):
        expect_only_actions_on_hints(game)
    player.act("Pick up box")
    expect_task(game, "Open the box and put goods on a shelf")
    hands.fill(player, f"{SHELF}#{STOCKED}")
    expect_task(game, "Set a price on the shelf label")
    price_as_guided(player)
    expect_task(game, "Turn the sign by the door to open the shop")
    hands.use(player, "InteractableOpenCloseSign")
    game("until 2 shopOpen == true")
    expect_task(game, "Step behind the counter")
    till = Till(game)
    hands.use(player, till["id"])
    game("until 1 mode == CashCounterState", "wait 0.5")
    if isinstance(player, hands.Pad):
        game('until 1 text "Move the pointer"')
    expect_task(game, "Serve customers at the counter")
    hands.serve(player, till)
    game("until 2 counters.0.state == Idle")
    while not game["dayEnded"]:
        if till.has_customer(within=2):
            hands.serve(player, till)
    hands.end_the_day(player)
