"""Two workers run the shop for three days; the player only turns the sign and ends each day."""

import math
from collections import Counter

from support import staff, till
from support.driver import Game

CASHIER, RESTOCKER = 1, 2
# Someone who is in one of these states must be getting somewhere.
WALKING = {"WalkingToCounter", "WalkingToRestOutside", "SearchingForBox", "SearchingForBoxToStore", "WalkToShelf",
           "WalkToWarehouseShelf", "TrashingBox", "ExitingShop"}
LONGEST_VISIT = 400


def watch_day(game):
    """Gives the restocker's states. Fails if a walking worker stands still, or a customer stays far too long."""
    states, places, stalls, visits = set(), {}, Counter(), Counter()
    while not game["dayEnded"]:
        game("wait 1")
        for index in (CASHIER, RESTOCKER):
            worker = game[f"workers.{index}"]
            states.add(worker["state"])
            is_still = math.dist(worker["position"], places.get(index, (0, 0, 0))) < 0.05
            # Someone with nothing to do sets out for the rest point again and again, and is already there.
            is_stalled = is_still and worker["state"] in WALKING - {"WalkingToRestOutside"}
            stalls[index] = stalls[index] + 1 if is_stalled else 0
            places[index] = worker["position"]
            assert stalls[index] < 4, f"{worker} is stuck"
        visits = Counter({customer["name"]: visits[customer["name"]] + 1 for customer in game["customers"]
                          if customer["inside"]})
        assert max(visits.values(), default=0) < LONGEST_VISIT, f"stuck: {visits.most_common(1)} {game['customers']}"
    return states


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

    boxes, states = game["boxes"], set()
    wages = workers[CASHIER]["wage"] + workers[RESTOCKER]["wage"]
    for day in (1, 2, 3):
        money = game["money"]
        till.open_shop(game)
        states |= watch_day(game)
        game("until 200 customers.count == 0")
        game(f"until 100 workers.{CASHIER}.active == false", f"until 100 workers.{RESTOCKER}.active == false")
        report = game["report"]
        print(f"day {day}: {report['checkoutCount']} sales, {report['totalItemEarning']} earned, {units(game['boxes'])} boxed")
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
    assert {"RestockingShelf", "ReadyToTrashBox", "StoreBoxOnWarehouseShelf"} <= states, states
    assert all(box["amount"] > 0 for box in left), "empty boxes go in the bin"
    for is_stored in (False, True):
        before, after = ([box for box in some if (box["rack"] >= 0) == is_stored] for some in (boxes, left))
        assert units(after) < units(before), "goods come from the pavement and from the rack"
