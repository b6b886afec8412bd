"""The popup of a talk with a worker: pausing, changing tasks, the label switch, and firing."""

from support import staff, till
from support.driver import Game

CASHIER, RESTOCKER, RESTING = 1, 2, 3

with Game(save="busy") as game:
    game.continue_game()

    # The till stands still while the player talks to its cashier.
    game("walk to -1.2 0.9", "until 200 counters.0.state == ScanningItem")
    staff.talk_to(game, CASHIER)
    assert {"Hattie Okafor", "Work the till", "Fast", "Very Slow", "70.00/day"} <= set(game.texts()), game.texts()
    counter = game["counters.0"]
    game("wait 10")
    assert all(game[f"counters.0.{field}"] == counter[field] for field in ("state", "total", "change"))
    game("key Escape", "until 1 uiMode == false", "expect mode == DefaultState", "expect timeScale == 1")
    game("until 60 report.checkoutCount > 0")

    # With the only counter taken, a second cashier waits outside, and steps in when the first is fired.
    staff.give_task(game, RESTING, "ManCounter")
    game("wait 10", f"expect workers.{RESTING}.position.z < -3")
    staff.fire(game, CASHIER)
    game(f"until 30 workers.{RESTING}.state == ManningCounter", f"until 60 workers.{CASHIER}.active == false")

    # The player can take over the till, and gives it back by leaving.
    counter = till.Till(game)
    counter.man()
    game("wait 1", f"expect workers.{RESTING}.state != ManningCounter")
    counter.leave()
    game(f"until 30 workers.{RESTING}.state == ManningCounter")

    # A restocker who is sent on a break puts the box down.
    game(f"until 200 workers.{RESTOCKER}.state == RestockingShelf")
    staff.talk_to(game, RESTOCKER)
    game('click "FillWithoutLabel"', f"expect workers.{RESTOCKER}.carrying == true")
    staff.end_talk(game, "AssignRest")
    game("wait 2", f"expect workers.{RESTOCKER}.carrying == false")
    assert all(box["position"][1] < 0.5 for box in game["boxes"])

    game.restart()
    game.continue_game()
    assert [(worker["active"], worker["task"], worker["fillsUnlabelled"]) for worker in game["workers"][1:4]] == [
        (False, "Rest", True), (True, "Rest", False), (True, "ManCounter", True)]
