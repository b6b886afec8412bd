"""At a counter that has been moved, sales with a finger and with the pad; then both close the day."""

from math import dist

from support.driver import Game
from support.till import CLOSING_TIME, PIECES, Till, amount, open_shop, steer_pad_pointer


def tap_at(game, point):
    x, y = map(round, point)
    game(f"touch 1 down {x} {y}", "wait 0.05", f"touch 1 up {x} {y}", "wait 0.1")


def steer_and_press(game, point):
    steer_pad_pointer(game, point)
    game("pad a", "wait 0.1")


def scan_by_quick_presses(game, till):
    """The pointer outlines the article it is over and names the button that scans it. On a machine that draws ten
    frames a second, taps that each begin and end within a frame, in frames that follow each other, scan one article
    each."""
    assert till.has_customer(within=200)
    game("wait 1.5")
    # Where the most articles lie on each other.
    points = [game(f"where {article}")["point"] for article in till["unscanned"]]
    steer_pad_pointer(game, max(points, key=lambda point: sum(dist(point, other) < 20 for other in points)))
    game("wait 0.05", 'until 1 text "Scan"')
    count, presses = len(till["unscanned"]), 0
    while presses < count and game["aimed"] in till.unscanned_names().values():
        game("pad a down", "pad a up", "stall 0.1")
        presses += 1
    assert presses >= 3, presses
    assert count - len(till["unscanned"]) == presses, (count, till["unscanned"], presses)
    game('until 1 notext "Scan"')


def flick(game, axis, steps):
    for _ in range(abs(steps)):
        game(f"pad {axis} {1 if steps > 0 else -1}", "wait 0.05", f"pad {axis} 0", "wait 0.05")


def key_in_with_pad(game, total):
    """The terminal's keys are a menu, which starts on the 5."""
    x, y = 1, 1
    for key in f"{total:.2f}":
        row, column = divmod("123456789.0".index(key), 3)
        flick(game, "lefty", row - y)
        flick(game, "leftx", column - x)
        game("pad a")
        x, y = column, row
    flick(game, "lefty", 4 - y)
    game("pad a")


def serve(game, till, press):
    """`press` acts on a point of the window. Tells whether the customer paid by card."""

    def press_key(name):
        x, y, width, height = next(item["rect"] for item in game("ui")["items"] if item["name"] == name)
        press(game, (x + width / 2, y + height / 2))

    money = game["money"]
    assert till.has_customer(within=200)
    game("wait 1.5")
    for _ in range(40):
        if till["unscanned"]:
            press(game, game(f"where {till['unscanned'][-1]}")["point"])
    till.expect("state == TakingCash")
    press(game, game(f"where {till['payment']}")["point"])
    till.expect("state == GivingChange")

    total, by_card = till["total"], till["byCard"]
    names = {item["name"] for item in game("ui")["items"]}
    # The pad keys a card on the terminal itself, and needs no second keypad.
    assert ("KeyConfirm" in names) == (by_card and not game["gamepadMode"]), names
    if by_card and game["gamepadMode"]:
        game("pad b", "until 1 mode == DefaultState")
        till.man()
        key_in_with_pad(game, total)
    elif by_card:
        for key in f"{total:.2f}":
            press_key("KeyPoint" if key == "." else f"Key{key}")
        press_key("KeyConfirm")
    else:
        # The pad walks the change panel with its stick, as a menu.
        give = (lambda name: game(f'select "{name}"', "pad a")) if game["gamepadMode"] else press_key
        # The undo last, so that the reset cannot do its work for it.
        for piece, correction in (("Give20", "ResetChange"), ("Give1", "UndoChange")):
            give(piece)
            give(correction)
        game("wait 0.5")
        assert till["change"] == 0, till["change"]
        cents = round(amount(game, "TillChangeDue") * 100)
        for piece in PIECES:
            count, cents = divmod(cents, piece)
            for _ in range(count):
                give(f"Give{piece / 100:g}")
        give("GiveChange")
    game(f"until 1 money == {money + total:.2f}")
    return by_card


def serve_both_kinds(game, till, press):
    kinds = set()
    while len(kinds) < 2:
        kinds.add(serve(game, till, press))


with Game(save="stocked") as game:
    game.continue_game()
    till = Till(game)
    game(f"walk {till['id']}", f"aim {till['id']}", "key Q", "expect mode == MovingObjectState")
    game("aim at 2 0 3.5", "wait 1", "mouse left", "expect mode == DefaultState")
    open_shop(game)
    till.man()
    serve_both_kinds(game, till, tap_at)
    game("pad plug", "pad dpup")
    scan_by_quick_presses(game, till)
    serve_both_kinds(game, till, steer_and_press)
    game("pad b", "until 1 mode == DefaultState")

    game(f"until 800 clock == {CLOSING_TIME}", 'until 1 text "to start next day"')
    game("pad leftstick", 'until 1 text "still queuing"', 'tap "Cancel"', "wait 0.2")
    game('tap "NextDayKey"', 'tap "End the day"', 'until 10 text "Next day"', "pad a", "until 2 day == 2")
