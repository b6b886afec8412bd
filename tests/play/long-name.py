"""A shop's name as long as the pad's keyboard takes, typed there or on the keys, is the name whole: in the field, on the
sign above the door and in the game."""

from support import tutorial
from support.driver import Game
from support.first_day import confirm_the_name, open_the_name_keyboard
from support.hands import Pad

BY_PAD = "Kim's Card Nook - Est. 2024 NY"
BY_KEYS = "森の小さなカード屋さん金色の扉と青い窓がある町角の本店でした"


def expect_named(game, name):
    game("until 1 task == 1")
    assert game["shopName"] == name, game["shopName"]
    signs = [item["text"] for item in game("ui")["items"] if item["name"] == "ShopName"]
    assert signs == [name], signs


def keys_for(name):
    for character in name:
        if character.isupper():
            yield "Capitals"
        yield "Space" if character == " " else f"Key {character.lower()}"


assert len(BY_PAD) == len(BY_KEYS) == 30

with Game() as game:
    pad = Pad(game)
    game.new_game()
    open_the_name_keyboard(pad)
    # The made-up name is shorter than 30 letters; a press more on an empty text does nothing.
    for key in ("backspace", *["backspace"] * 30, *keys_for(BY_PAD), "Key x", "Done"):
        pad.choose(key)
    assert BY_PAD in game.texts(), "the field does not show the name that was typed"
    confirm_the_name(pad, BY_PAD)
    expect_named(game, BY_PAD)

with Game() as game:
    game.new_game()
    tutorial.watch_intro(game)
    tutorial.walk_into_ring(game)
    tutorial.name_shop(game, BY_KEYS + "x")
    expect_named(game, BY_KEYS)
