"""Going between the title and the shop again and again, or playing day after day, takes no more memory than the
second trip or day did.

By itself it makes a few trips and plays a few days. All of them, in the largest shop:
    tests/play/run tests/play/memory.py --trips 20 --days 30 --save late
"""

import argparse
import os

from support import till
from support.driver import Game

SETTLED = 2
GROWTH = 1.1

# The software renderer's drawing threads keep memory of their own, more or less of it as the machine is busy. Drawn
# on the game's own thread, what is allocated is the game's and stays the same from run to run.
os.environ["LP_NUM_THREADS"] = "0"


def resident(game, after):
    """What the game has allocated. The resident size is shown too, but it also holds what the allocator keeps back
    for later, and in a sanitized build freed memory that is held in quarantine."""
    # A picture loads what only drawing needs.
    stats = game(f"shot {game.data}/view.png", "stats")
    print(f"after {after}: {stats['heapMb']:.0f} MB allocated, {stats['rssMb']:.0f} MB resident", flush=True)
    return stats["heapMb"]


def expect_settled(sizes):
    assert len(sizes) <= SETTLED or sizes[-1] <= sizes[SETTLED - 1] * GROWTH, sizes


def make_trips(trips):
    with Game(save=options.save) as game:
        sizes = []
        for trip in range(1, trips + 1):
            game.continue_game()
            game("wait 5", f"shot {game.data}/shop.png", "key Escape", 'click "Main Menu"', "until 30 scene == Title")
            game("until 10 ready == true", "wait 1")
            sizes.append(resident(game, f"trip {trip}"))
        expect_settled(sizes)


def play_days(days):
    """The player only opens the shop and ends each day; the workers of a save that has them serve."""
    with Game(save=options.save) as game:
        game.continue_game()
        sizes = []
        for day in range(1, days + 1):
            till.open_shop(game)
            till.end_day(game)
            till.start_next_day(game)
            sizes.append(resident(game, f"day {day}"))
        expect_settled(sizes)


parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--trips", type=int, default=5)
parser.add_argument("--days", type=int, default=3)
parser.add_argument("--save", default="busy")
options = parser.parse_args()
make_trips(options.trips)
play_days(options.days)
