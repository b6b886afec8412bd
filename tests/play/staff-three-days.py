"""Two workers run the shop for three days; the player only turns the sign and ends each day."""

import math
from collections import Counter

from support import staff, till
from support.driver import Game

CASHIER, RESTOCKER = 1, 2
# In any other state a worker must be getting somewhere. One with nothing to do keeps setting out for its rest point.
STANDING = {"Idle", "WalkingToRestOutside", "ManningCounter", "RestockingShelf", "StoreBoxOnWarehouseShelf",
            "ReadyToTrashBox"}
LONGEST_VISIT = 400


def watch_day(game):
    """Fails if a walking worker stands still, or a customer stays far too long."""
    places, stalls, visits = {}, Counter(), Counter()
    while not game["dayEnded"]:
        game("wait 1")
        for index in (CASHIER, RESTOCKER):
            worker = game[f"workers.{index}"]
            is_still = math.dist(worker["position"], places.get(index, (0, 0, 0))) < 0.05
            is_stalled = is_still and worker["state"] not in STANDING
            stalls[index] = stalls[index] + 1 if is_stalled else 0
            places[index] = worker["position"]
            assert stalls[index] < 4, f"{worker} is stuck"
        visits = Counter({customer["name"]: visits[customer["name"]] + 1 for customer in game["customers"]
                          if customer["inside"]})
        assert max(visits.values(), default=0) < LONGEST_VISIT, f"stuck: {visits.most_common(1)} {game['customers']}"


def units(boxes):
    return sum(box["amount"] for box in boxes)


with Game(save="understaffed") as game:
    game.continue_game()
    workers, money = game["workers"], game["money"]
    assert not staff.hire(game, 7), "the shop's level is too low for the last worker"
    assert staff.hire(game, CASHIER) and staff.hire(game, RESTOCKER)
    fees = workers[CASHIER]["fee"] + workers[RESTOCKER]["fee"]
    game(f"expect money == {money - fees}", f"expect report.employeeCost == {-fees}")
    game(f"until 60 workers.{CASHIER}.waiting == true")
    staff.give_task(game, CASHIER, "ManCounter")
    staff.give_task(game, RESTOCKER, "RestockShelf")

    boxes = game["boxes"]
    wages = workers[CASHIER]["wage"] + workers[RESTOCKER]["wage"]
    for day in (1, 2, 3):
        money = game["money"]
        till.open_shop(game)
        watch_day(game)
        game("until 200 customers.count == 0")
        game(f"until 100 workers.{CASHIER}.active == false", f"until 100 workers.{RESTOCKER}.active == false")
        report = game["report"]
        assert report["checkoutCount"] >= 10
        assert abs(game["money"] - money - report["totalItemEarning"]) < 0.5

        till.end_day(game)
        if day == 2:
            # The save of a day's end is made when the workers have long gone home.
            game.restart()
            game.continue_game()
            game(f"expect workers.{CASHIER}.active == false")
            till.end_day(game)
        till.start_next_day(game)
        game(f"expect bills.Employee.amount == {day * wages}")
        game(f"expect workers.{CASHIER}.task == ManCounter", f"expect workers.{RESTOCKER}.task == RestockShelf")

    left = game["boxes"]
    # At nine sharp this restocker puts down whatever he carries, so each day may leave one empty box behind.
    assert len(boxes) - len(left) >= 8 and sum(box["amount"] == 0 for box in left) <= 3, "empty boxes go in the bin"
    for is_stored in (False, True):
        before, after = ([box for box in some if (box["rack"] >= 0) == is_stored] for some in (boxes, left))
        assert units(after) < units(before), "goods come from the pavement and from the rack"
