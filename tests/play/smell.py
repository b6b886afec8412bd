"""Smelly customers drive others out, and are cleaned by the spray and by the cleansers."""

from support.driver import Game
from support.till import use

STENCH = {"Ugh, the stench...", "It's too smelly!", "Omg this place stinks!"}


def smelly(game):
    return [customer for customer in game["customers"] if customer["smelly"] and customer["inside"]]


def stench_drives_others_out(game):
    for _ in range(100):
        game("wait 0.1")
        if STENCH & set(game["speech"]):
            return
    raise AssertionError("nobody minds the smell")


def spray_cleans(game):
    game("walk Shelf#3/ShelfCompartment#5", "aim Shelf#3/ShelfCompartment#5", "key T", "wait 0.3")
    game("expect hand.items.0 == Deodorant", "key R", "expect mode == HoldSprayState", "mouse left down")
    for _ in range(60):
        if game["report.smellyCustomerCleaned"] > 0:
            break
        x, _, z = smelly(game)[0]["position"]
        game.attempt(f"walk to {x} {z}")
        game("wait 0.3")
    game("expect report.smellyCustomerCleaned > 0", "expect hand.spray < 1", "mouse left up", "wait 0.1")
    left = game["hand.spray"]
    game("wait 1", f"expect hand.spray == {left}")

    # After a moment's warm-up a puff comes every 0.15 s, also for the key that the touch button presses.
    game("key T down", "wait 1.6", "key T up", "wait 0.1")
    assert 8 <= round((left - game["hand.spray"]) / 0.008) <= 10
    left = game["hand.spray"]

    # The used can goes into a cleanser as it is.
    game("key R", "walk InteractableAutoCleanser#1", "aim InteractableAutoCleanser#1", "key P", "wait 0.2")
    assert game["cleansers.0.cans"] == [round(left, 2)] and game["hand.items"] == []


def cleanser_cleans(game):
    """The one in the middle of the shop needs one spray, and sprays only when there is a smell."""
    content = sum(game["cleansers.2.cans"])
    use(game, "InteractableAutoCleanser#3")
    game("expect cleansers.2.on == true", 'expect text "Running"', "until 20 report.smellyCustomerCleaned > 0")
    assert 0.04 < content - sum(game["cleansers.2.cans"]) < 0.06 and min(game["cleansers.2.cans"]) == 0.65


def timer_cleanser_runs_dry(game):
    use(game, "InteractableAutoCleanser#1")
    game('expect text "The cleanser needs refilling"')
    use(game, "InteractablePackagingBox_Item#1")
    game("walk InteractableAutoCleanser#1", "aim InteractableAutoCleanser#1", "key P down", "wait 1", "key P up")
    game('expect text "The cleanser is full"', "expect hand.box.amount == 14", "expect cleansers.0.cans.count == 2")
    game("wait 20")
    cleansers = [(cleanser["on"], sorted(cleanser["cans"])) for cleanser in game["cleansers"]]
    assert cleansers[0] == (True, [0.9, 1])
    game.restart()
    game.continue_game()
    assert [(cleanser["on"], sorted(cleanser["cans"])) for cleanser in game["cleansers"]] == cleansers
    game("wait 290", "expect cleansers.0.needsRefill == false", "until 20 cleansers.0.needsRefill == true")


for story in (stench_drives_others_out, spray_cleans, cleanser_cleans, timer_cleanser_runs_dry):
    with Game(save="smelly") as game:
        game.continue_game()
        story(game)
