"""The guided steps by pad and by touch, and for one who quits, backs out, pauses, is poor or starts again."""

from support import hands, laptop, tutorial
from support.driver import Game

FIRST_ORDER = [
    "Open your laptop", "Choose Order Stock", "Choose the card packs", "Add one box to your cart", "Open your cart",
    "Pay for your order", "Go back to the menu", "Close your laptop",
]


def expect_free_with_a_box(game):
    game("expect task == 2", "expect guide.step == null", "expect guide.blocker == false", "expect uiMode == false")
    game("expect boxes.count == 1")


def with_one_device(game, device):
    game.new_game()
    player = device(game)
    tutorial.watch_intro(game)
    if device is hands.Finger:
        player.touch(640, 200)
    assert not game.attempt("walk to 0 -1")["ok"], "the ring let the player through"
    player.choose("Name my shop")
    game("wait 0.3")
    player.choose("NameField")
    for key in ("Key z", "Done"):
        player.choose(key)
    for control in ("Set name", "Confirm"):
        game("wait 0.3")
        player.choose(control)
    assert game["shopName"].lower() == "vu redo zidiz"
    assert tutorial.obey_all(player) == FIRST_ORDER
    expect_free_with_a_box(game)


def come_back(game):
    game.restart()
    game.continue_game()


def quit_before_the_name(game):
    game.new_game()
    come_back(game)
    game('until 5 text "Welcome to the shop!"')
    tutorial.watch_intro(game)
    come_back(game)
    game("wait 0.5", 'expect text "Walk into the golden ring"')
    tutorial.walk_into_ring(game)
    come_back(game)
    tutorial.walk_into_ring(game)

    game('click "Name my shop"', "wait 0.3", 'type "   "', "key Return", 'click "Set name"', 'expect notext "Confirm"')
    game('click "NameField"', 'type "<b>Bold"', 'click "Set name"', "wait 0.3", 'click "Rename"', "wait 0.3")
    game('click "Set name"', "wait 0.3", 'click "Confirm"', "wait 0.1")
    come_back(game)
    game('expect text "<b>Bold"')


def quit_at_every_step(game):
    """The cart is not saved, so the steps lead the player through filling it again."""
    mouse = tutorial.Mouse(game)
    for step in range(2, 9):
        for _ in FIRST_ORDER:
            if game["guide.step"] == step:
                tutorial.obey(mouse)
        game(f"expect guide.step == {step + 1}")
        if step == 7:
            break
        come_back(game)
        game("wait 0.5", "expect guide.blocker == false", 'expect text "Open your laptop"')
    come_back(game)
    game("wait 1")
    expect_free_with_a_box(game)


def back_out_and_pause(game):
    mouse = tutorial.Mouse(game)
    tutorial.begin(game)
    game("expect guide.blocker == true", "key Escape", "wait 0.1", "expect guide.blocker == false", 'click "Continue"')
    game("until 1 guide.blocker == true")
    tutorial.obey(mouse)
    assert not game.attempt('click "Bills"')["ok"]
    for _ in range(4):
        tutorial.obey(mouse)
    game("expect guide.step == 7", "expect guide.blocker == true")
    assert not game.attempt('click "Remove"')["ok"]
    game("key Escape", "key Escape", "key Escape", "wait 1", "expect uiMode == false", "expect guide.blocker == false")
    assert tutorial.obey_all(mouse) == FIRST_ORDER[:2] + FIRST_ORDER[4:]
    expect_free_with_a_box(game)
    with laptop.app(game, "Bills"):
        pass


def second_new_game(game):
    game.restart()
    game("until 30 scene == Title", "until 10 ready == true", 'click "New Game"', 'click "Confirm"')
    game("until 30 scene == Start", "until 10 ready == true", 'expect notext "Welcome to the shop!"')
    tutorial.walk_into_ring(game)
    tutorial.name_shop(game)
    assert laptop.order(game, "BasicCardPack")
    expect_free_with_a_box(game)


def buy_table_with_a_restart(game, device):
    game.continue_game()
    player = device(game)
    if device is hands.Pad:
        game("pad lefty 1", "wait 0.1", "pad lefty 0")
    for _ in range(3):
        tutorial.obey(player)
    game("expect guide.step == 13")
    come_back(game)
    player = device(game)
    game("wait 3.5")
    assert tutorial.obey_all(player)[-1] == "Buy the play table"
    come_back(game)
    game("wait 4", "expect task == 10", "expect money == 700", "expect guide.step == null")


def too_poor_for_the_table(game):
    game.continue_game()
    game('until 4 text "Save up for a play table"', "expect guide.blocker == false")
    assert laptop.order(game, "BasicCardPack")


for device in (hands.Pad, hands.Finger):
    with Game() as game:
        with_one_device(game, device)
    with Game(save="guided") as game:
        buy_table_with_a_restart(game, device)
with Game(save="guided-poor") as game:
    too_poor_for_the_table(game)
with Game() as game:
    quit_before_the_name(game)
    quit_at_every_step(game)
with Game() as game:
    back_out_and_pause(game)
    second_new_game(game)
