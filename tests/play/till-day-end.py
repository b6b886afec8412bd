"""The day ends while a customer pays cash at the till: at every window size the prompt for the next day covers nothing
of the sale, neither the till's screen nor a hint, and the popups of the finished sale cover neither the prompt nor
the screen."""

from support.driver import Game
from support.geometry import inside, overlaps
from support.till import CLOSING_TIME, Till, open_shop

SIZES = ("1280x720", "1920x1080", "2400x1080", "1024x768")
READABLE = 10  # pixels high


def covered_by(game, name):
    """What the visible control of that name covers, leaving out what lies in it and the labels too far away to read,
    such as the prices on distant shelves."""
    items = [item for item in game("ui")["items"] if item["rect"][3] >= READABLE]
    cover = next(item["rect"] for item in items if item["name"] == name)
    return [item for item in items if item["name"] != name and overlaps(item["rect"], cover)
            and not inside(item["rect"], cover)]


for size in SIZES:
    with Game(save="stocked", options=["--size", size]) as game:
        game.continue_game()
        till = Till(game)
        open_shop(game)
        game(f"until 900 clock >= {CLOSING_TIME - 15}")
        till.man()
        while True:
            assert till.has_customer(within=100)
            till.scan_all()
            till.take_payment()
            if not till["byCard"]:
                break
            till.finish_payment()
        game(f"until 300 clock >= {CLOSING_TIME}", 'until 1 text "to start next day"', 'expect text "Cash payment"')
        assert not covered_by(game, "NextDayKey"), (size, covered_by(game, "NextDayKey"))

        till.finish_payment()
        game('until 2 text "xp"')
        for popup in ("ExperiencePopup", "MoneyPopup"):
            assert not covered_by(game, popup), (size, popup, covered_by(game, popup))
