"""The figures on the HUD that change keep one width for each digit, so that the clock reads as a time at every minute."""

from support.driver import Game
from support.till import open_shop


def width_of(game, name):
    return next(item["rect"][2] for item in game("ui")["items"] if item["name"] == name)


with Game(save="stocked") as game:
    game.continue_game()
    open_shop(game)
    widths = {}
    for hour, minute in [(12, 44), (13, 11), (14, 0), (17, 58), (20, 37)]:
        game(f"until 900 clock == {hour * 60 + minute}")
        widths[f"{hour}:{minute:02}"] = width_of(game, "Clock")
    # In whole pixels, as the driver gives a label's place.
    assert max(widths.values()) - min(widths.values()) <= 1, widths
