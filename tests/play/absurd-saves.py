"""A save that reads but holds absurd numbers loads and plays. Arguments: a test save and the seeds to try with it."""

import json
import random
import sys
from collections import defaultdict

from support.driver import Game

FLOATS = ("NaN", "Infinity", "-Infinity", 3e38, -3e38, 1e20, 4e9, -4e9, 1e6, 90, -90, 1e-40, 0, -1)
INTS = (2**31 - 1, -2**31, 2**30, 1_000_000, 1000, 7, 0, -1)
# The copy writes a whole float without its point, so floats are known by name.
FLOAT_NAMES = ("x", "y", "z", "w", "value", "amountToPay", "maxMoney", "m_CoinAmount", "floatDataList", "contentFillList")
FLOAT_WORDS = ("Price", "Cost", "Time", "Fee", "Earning", "Brightness", "Blend", "Volume", "Average")
INT_NAMES = ("m_TimeHour", "m_TimeMin", "m_LastLocalExitTime")


def gather(holder, path, fields):
    """Every number and flag, under its path without list positions."""
    for key, value in holder.items() if isinstance(holder, dict) else enumerate(holder):
        here = path + (key,) if isinstance(key, str) else path
        if isinstance(value, (dict, list)):
            gather(value, here, fields)
        elif isinstance(value, (int, float)) and here != ("m_IsMainGame",):
            fields[here].append((holder, key))
    return fields


def absurd(name, value, rng):
    if isinstance(value, bool):
        return not value
    is_float = name in FLOAT_NAMES or (name not in INT_NAMES and any(word in name for word in FLOAT_WORDS))
    return rng.choice(FLOATS if is_float else INTS)


def mutate(record, rng):
    field_share = rng.choice((0.1, 0.3, 1))
    for path, places in gather(record, (), defaultdict(list)).items():
        # An unknown kind only drops its entry, which would hide the entry's other numbers.
        if rng.random() > (field_share / 8 if path[-1].endswith(("Type", "Task", "State")) else field_share):
            continue
        for holder, key in rng.sample(places, max(1, round(len(places) * rng.choice((0.1, 0.5, 1))))):
            holder[key] = absurd(path[-1], holder[key], rng)


def lists(holder, found):
    for value in holder.values() if isinstance(holder, dict) else holder:
        if isinstance(value, list):
            found.append(value)
        if isinstance(value, (dict, list)):
            lists(value, found)
    return found


def reshape(record, rng):
    """Lists too short or too long for what they describe: cut short, emptied, or with entries twice over."""
    for found in [found for found in lists(record, []) if rng.random() < 0.05]:
        if rng.random() < 0.6:
            del found[rng.randrange(len(found) + 1):]
        else:
            found.extend(rng.choices(found, k=rng.randint(1, max(1, len(found)))) if found else [])


def make_it_late(record):
    """So that the report, the bills and the market meet the numbers too."""
    record["m_IsShopOnceOpen"] = True
    record["m_LightTimeData"].update(m_TimeHour=20, m_TimeMin=30, m_TimeMinFloat=30, m_TImeOfDayIndex=3, m_SkyboxIndex=2)


def play(game):
    game("key W down", "wait 1", "key W up", "mouse left", "wait 30", "key Tab", "wait 1", "key Tab", "wait 1")
    game("key C", "wait 1", "key C", "wait 1", f"shot {game.data}/view.png")
    if not game["dayEnded"]:
        return
    game("key Return", "wait 0.5")
    game.attempt('click "End the day"')
    if game["reportShown"]:
        game('until 20 text "Next day"', 'click "Next day"', "wait 5")


def try_seeds(save, seeds):
    with Game(save=save) as game:
        # Customers come into a save only by playing.
        game.continue_game()
        game("wait 60")
        game.quit()
        copy = game.data / "savedGames_Release0.json"
        sound = copy.read_text()
        for seed in seeds:
            print(save, seed, flush=True)
            record = json.loads(sound)
            rng = random.Random(seed)
            mutate(record, rng)
            if seed % 3 == 2:
                reshape(record, rng)
            if seed % 2:
                make_it_late(record)
            # Not the shop's name, which the naming asks for again when the task position says so.
            record["m_DebugString"] = "Absurd"
            copy.write_text(json.dumps(record))
            for binary in game.data.glob("*0.gd"):
                binary.unlink()
            game.start()
            game.continue_game()
            play(game)
            game.quit()
            assert (game.data / "savedGames_Release0.gd").exists(), "it could not be saved again"
            saved = copy.read_text()
            assert '"m_DebugString":"Absurd"' in saved, "the copy was not read"
            assert '"NaN"' not in saved and 'Infinity"' not in saved, "the numbers were not repaired"


if len(sys.argv) > 1:
    try_seeds(sys.argv[1], map(int, sys.argv[2:]))
else:
    try_seeds("busy", range(3))
    try_seeds("late", range(5, 6))
