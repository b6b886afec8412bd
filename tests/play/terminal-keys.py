"""A keyboard player types a card payment on the terminal: the number keys of both blocks, the point and Backspace act
as the terminal's own keys, and only while it takes a payment."""

from support.driver import Game
from support.till import Till, label, open_shop

MAIN_ROW = {".": "."}
KEYPAD = {".": '"Keypad ."'}


def keyed(game):
    return label(game, "TerminalAmount").lstrip("$")


def type_amount(game, total, keys):
    """Mixes in a wrong digit that Backspace takes away again."""
    game("key 9", "wait 0.05")
    assert keyed(game) == "9", keyed(game)
    game("key Backspace", "wait 0.05")
    assert keyed(game) == "0", keyed(game)
    for key in f"{total:.2f}":
        game(f"key {keys.get(key, key)}", "wait 0.05")


def serve_by_card(game, till, keys):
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
    type_amount(game, total, keys)
    assert float(keyed(game)) == total, (keyed(game), total)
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
