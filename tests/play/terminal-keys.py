"""A keyboard player types a card payment on the terminal: the number keys of both blocks, the point and Backspace act
as the terminal's own keys, in the order typed however quickly, and only while it takes a payment."""

from support.driver import Game
from support.till import Till, label, open_shop

MAIN_ROW = {".": "."}
KEYPAD = {".": '"Keypad ."'}


def keyed(game):
    return label(game, "TerminalAmount").lstrip("$")


def type_amount(game, total, keys, quickly):
    """Mixes in a wrong digit that Backspace takes away again. Typed `quickly`, every key goes down and up within one
    frame, as a fast typist's do."""
    game("key 9", "wait 0.05")
    assert keyed(game) == "9", keyed(game)
    game("key Backspace", "wait 0.05")
    assert keyed(game) == "0", keyed(game)
    for key in f"{total:.2f}":
        name = keys.get(key, key)
        game(f"key {name} down", f"key {name} up") if quickly else game(f"key {name}", "wait 0.05")
    game("wait 0.05")


def serve_by_card(game, till, keys, quickly=False):
    while True:
        assert till.has_customer(within=200)
        if till["state"] == "ScanningItem":
            till.scan_all()
        if till["state"] == "TakingCash":
            till.take_payment()
        if till["byCard"]:
            break
        till.finish_payment()
    money, total = game["money"], till["total"]
    names = {item["name"] for item in game("ui")["items"]}
    assert "TerminalConfirm" in names and "KeyConfirm" not in names, "the terminal has a twin on the screen"
    type_amount(game, total, keys, quickly)
    assert keyed(game) == f"{total:.2f}", (keyed(game), total)
    game('click "TerminalConfirm"')
    till.expect("state == Idle")
    game(f"until 1 money == {money + total:.2f}")


with Game(save="stocked") as game:
    game.continue_game()
    open_shop(game)
    till = Till(game)
    # Away from a payment the keys key nothing in.
    till.man()
    game("key 5", "wait 0.05")
    assert keyed(game) == "0.00", keyed(game)
    serve_by_card(game, till, MAIN_ROW)
    serve_by_card(game, till, {**KEYPAD, **{digit: f'"Keypad {digit}"' for digit in "0123456789"}})
    serve_by_card(game, till, MAIN_ROW, quickly=True)
