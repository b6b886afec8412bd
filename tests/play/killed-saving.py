"""Killed at any moment of saving, the game loads the previous save or the new one.

By itself it kills a few saves. All of them: tests/play/run tests/play/killed-saving.py --kills 200 --save late
"""

import argparse
import random
import time

from support import till
from support.driver import Game

SLOT = 1
# The clock tells the saves apart. It runs on while a save loads, by a minute or two.
LOADING_MINUTES = 2
LAST_SAVE = 20 * 60


def open_slots(game):
    game("key Escape", 'click "Save Game"')
    game.wait_out_break()


def load(game):
    game.enter_shop("Load Game", f"{SLOT}/Load", "Confirm")
    game("expect errors == 0")
    return game["clock"]


def kill_saves(kills, rng):
    """Kills up to that many saves of one day, and says how many loaded the previous save and how many the new one."""
    outcomes = {"previous": 0, "new": 0}
    with Game(save=options.save) as game:
        game.continue_game()
        till.open_shop(game)  # or the clock stands still
        game("wait 1")
        saved = game["clock"]
        open_slots(game)
        started = time.monotonic()
        game(f'click "{SLOT}/Save"')
        # Killing up to half as long again as a whole save takes also hits the moments just after it.
        window = (time.monotonic() - started) * 1.5
        game('until 2.1 notext "Saving..."')
        game.restart()
        load(game)

        while sum(outcomes.values()) < kills and game["clock"] < LAST_SAVE:
            game(f"wait {rng.uniform(3, 4):.2f}")
            new = game["clock"]
            open_slots(game)
            print(f'click "{SLOT}/Save"', file=game.process.stdin, flush=True)
            time.sleep(rng.uniform(0, window))
            game.process.kill()
            game.process.wait()
            game.start()
            loaded = load(game)
            outcome = next((name for name, then in (("previous", saved), ("new", new))
                            if 0 <= loaded - then <= LOADING_MINUTES), None)
            assert outcome, f"loaded {loaded} after saving {saved} and then {new}"
            outcomes[outcome] += 1
            if outcome == "new":
                saved = new
    return outcomes, window


parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--kills", type=int, default=4)
parser.add_argument("--save", default="floor")
parser.add_argument("--seed", type=int, default=1)
options = parser.parse_args()
rng = random.Random(options.seed)

total = {"previous": 0, "new": 0}
while sum(total.values()) < options.kills:
    outcomes, window = kill_saves(options.kills - sum(total.values()), rng)
    total = {name: total[name] + outcomes[name] for name in total}
    print(f"killed within {window * 1000:.0f} ms of saving: loaded {total}", flush=True)
