"""Quitting in the middle of a busy day, with a customer half scanned, loses nobody, and everyone pays once."""

from support import till
from support.driver import Game

PRICES = {"BasicCardPack": 4.5, "BasicCardBox": 31.25}


def shoppers(game):
    """Those with something in the bag that is still to be paid."""
    return sorted((c["items"], c["cards"], c["owes"]) for c in game["customers"]
                  if c["items"] + c["cards"] and not c["paid"])


def stock_value(game):
    goods = [compartment for shelf in game["shelves"] for compartment in shelf["stock"]] + game["boxes"]
    cards = sum(card["price"] for shelf in game["cardShelves"] for card in shelf["cards"] if card)
    return cards + sum(PRICES.get(some["type"], 0) * some["amount"] for some in goods)


def earnings(game):
    """The money, less what the tables brought in."""
    return game["money"] - game["report.totalPlayTableEarning"]


def is_busy(game):
    counter = game["counters.0"]
    is_half_scanned = counter["state"] == "ScanningItem" and counter["total"] > 0 and counter["unscanned"]
    bags = shoppers(game)
    is_playing = any(table["players"] for table in game["tables"])
    return is_half_scanned and is_playing and len(bags) >= 2 and any(cards for _, cards, _ in bags)


with Game(save="busy") as game:
    game.continue_game()
    # A box in a worker's hands is saved, and is taken up again.
    game("until 60 workers.2.state == WalkToShelf")
    boxed = sorted(box["amount"] for box in game["boxes"])
    game.restart()
    game.continue_game()
    assert sorted(box["amount"] for box in game["boxes"]) == boxed
    game("until 60 workers.2.state == RestockingShelf")

    while not is_busy(game):
        game("wait 0.25", "expect dayEnded == false")
    bags, money, tables, boxes = shoppers(game), game["money"], game["tables"], game["boxes.count"]
    tasks = [(worker["active"], worker["task"]) for worker in game["workers"]]
    goods = stock_value(game) + sum(owed for *_, owed in bags)
    earned = earnings(game)

    game.restart()
    game("until 30 scene == Title", "until 10 ready == true", 'click "Continue"', "until 30 scene == Start")
    game("until 10 customers.count > 0", "wait 0.1")
    assert shoppers(game) == bags, (shoppers(game), bags)
    assert [(worker["active"], worker["task"]) for worker in game["workers"]] == tasks
    assert [table["players"] for table in game["tables"]] == [table["players"] for table in tables]
    assert sum(c["state"] == "PlayingAtTable" for c in game["customers"]) == sum(table["players"] for table in tables)
    game(f"expect money == {money}", f"expect boxes.count == {boxes}", "until 10 ready == true")

    game("until 20 workers.1.state == ManningCounter")
    till.use(game, "InteractableOpenCloseSign")
    game("expect shopOpen == false")
    # Someone may be left waiting at a table for an opponent, with a bag.
    while any(c["inside"] and c["state"] != "PlayingAtTable" for c in game["customers"]):
        game("wait 2", "expect dayEnded == false")
    takings = earnings(game) - earned
    sold = goods - stock_value(game) - sum(owed for *_, owed in shoppers(game))
    assert sold > 0 and abs(takings - sold) < 0.05, (takings, sold)
