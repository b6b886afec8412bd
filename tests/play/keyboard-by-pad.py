"""The on-screen keyboard by pad, moved as a player counts the keys on its picture: up and down go to the key that
stands nearest across, also from the wide keys of the bottom row, a shift takes one capital, and two shifts hold it."""

from support.driver import Game
from support.first_day import confirm_the_name, open_the_name_keyboard
from support.hands import Pad

PUSHES = {"up": ("lefty", -1), "down": ("lefty", 1), "left": ("leftx", -1), "right": ("leftx", 1)}


def move(game, *ways):
    """Where the highlight ends up."""
    for way in ways:
        axis, deflection = PUSHES[way]
        game(f"pad {axis} {deflection}", "wait 0.05", f"pad {axis} 0", "wait 0.05")
    return game["selected"]


def press(game):
    """The text on the keyboard's display, without its cursor."""
    game("pad a", "wait 0.1")
    texts = [item["text"] for item in game("ui")["items"] if item["name"] == "Value" and item["text"].endswith("|")]
    assert len(texts) == 1, texts
    return texts[0].removesuffix("|")


with Game() as game:
    pad = Pad(game)
    game.new_game()
    open_the_name_keyboard(pad)
    pad.choose("backspace")
    for _ in range(30):
        if not press(game):
            break
    assert press(game) == ""

    # "Pad": a capital from the shift at the bottom left, and small letters after it.
    assert move(game, "left", "left") == "Capitals"
    press(game)
    assert move(game, "up", "up", "up") == "Key q"
    assert move(game, *["right"] * 9) == "Key p"
    assert press(game) == "P"
    assert move(game, "down", "down", "down", "left", "left", "left") == "Capitals"
    assert move(game, "up", "up") == "Key a"
    assert press(game) == "Pa"
    assert move(game, "right", "right") == "Key d"
    assert press(game) == "Pad"

    # Held, the shift stays for every letter until it is pressed again.
    assert move(game, "down", "down", "left") == "Capitals"
    press(game)
    press(game)
    assert move(game, "up") == "Key z"
    assert press(game) == "PadZ"
    assert move(game, "right") == "Key x"
    assert press(game) == "PadZX"
    assert move(game, "down") == "Capitals"
    press(game)
    assert move(game, "up") == "Key x"
    assert press(game) == "PadZXx"

    pad.choose("Done")
    game('until 1 notext "Keyboard"')
    assert "PadZXx" in game.texts()
    confirm_the_name(pad, "PadZXx")
