"""A day behind the counter of a stocked shop, from turning the sign to the next morning."""

from math import dist

from support.driver import Game
from support.till import CLOSING_TIME, Till, amount, end_day, label, open_shop, start_next_day, switch_lights


def assert_same(a, b):
    assert abs(a - b) < 0.006, f"{a} is not {b}"


def refuse_wrong_change(game, till):
    """Leaves the right change laid out, and gives the takings."""
    due = amount(game, "TillChangeDue")
    game("key Space", 'until 1 text "not the right change"')
    till.lay_out(50)
    till.lay_out(due)
    game("key Space", 'until 1 text "too much change"')
    # P gives back a piece of the slot clicked last, so the second 50 goes back with the first.
    game(f"aim {till['id']}/Slot50", "mouse left", "wait 0.05", "key P", "wait 0.05", "key P", "wait 0.05")
    assert_same(amount(game, "TillChangeGiven"), due)

    # The customer keeps one dollar too much.
    till.lay_out(1)
    takings = amount(game, "TillReceived") - amount(game, "TillChangeGiven")
    game("key Space")
    return takings


def refuse_wrong_amount(game, till):
    total = amount(game, "TillTotal")
    till.key_in(total + 0.01)
    game('until 1 text "not the right amount"')
    for _ in range(10):
        if amount(game, "TerminalAmount") == 0:
            break
        game("key Backspace", "wait 0.05")
    till.key_in(total)
    game("wait 0.2", "expect pointerCaptured == false", "expect mode == CashCounterState")
    return total


with Game(save="stocked") as game:
    game.continue_game()
    game("wait 5", "expect clock == 480", 'expect text "08:00AM"', 'expect text "Day 1"')
    money = game["money"]
    open_shop(game)
    switch_lights(game)
    till = Till(game)
    till.man()

    till.expect("queue.count >= 3", within=200)
    game("wait 12")
    queue = till["queue"]
    assert all(abs(dist(a, b) - 1) < 0.15 for a, b in zip(queue[:2], queue[1:3])), queue

    refusals = {False: refuse_wrong_change, True: refuse_wrong_amount}
    sales = 0
    game.sounds()
    while refusals:
        assert till.has_customer(within=100)
        till.scan_all()
        till.take_payment()
        needs_change = till["byCard"] or till["paid"] > till["total"]
        step = refusals.pop(till["byCard"], None) if needs_change else None
        sales += till["total"]
        money += step(game, till) if step else till.finish_payment()
        game("wait 0.1")
        assert_same(game["money"], money)
    heard = set(game.sounds())
    assert heard >= {"SFX_CheckoutScan", "SFX_CheckoutRegisterOpen", "SFX_CheckoutCardPress", "SFX_CheckoutDone"}, heard

    # The last customers are left waiting, so closing up asks first.
    takings = till.serve_until(CLOSING_TIME - 150)
    money, sales = money + takings, sales + takings
    game(f"until 200 clock == {CLOSING_TIME}", 'until 1 text "Press Enter to start next day"', "key Return")
    game('click "Cancel"', "wait 0.2", "expect reportShown == false", "expect mode == CashCounterState")
    end_day(game)
    game("expect uiMode == true", "expect mode == DefaultState")
    assert_same(game["money"], money)
    assert_same(amount(game, "ItemEarnings"), sales)
    assert_same(amount(game, "ProfitFigure"), sales)
    checkouts = label(game, "Checkouts")
    assert int(checkouts) == game["report.manualCheckoutCount"] >= 10, checkouts

    # The report has saved: even a crash now loses nothing.
    game("expect errors == 0")
    game.process.kill()
    game.process.wait()
    game.start()
    game.continue_game()
    assert_same(game["money"], money)
    game("expect day == 1", f"expect clock == {CLOSING_TIME}", "expect lightsOn == true")
    end_day(game)
    assert label(game, "Checkouts") == checkouts

    start_next_day(game)
    game('expect text "Day 2"', "expect report.checkoutCount == 0", "expect shopOpen == false")
    game("expect counters.0.state == Idle", "expect pointerCaptured == true", 'expect notext "start next day"')
    open_shop(game)
    till.man()
    assert till.has_customer(within=200)
    till.serve()
