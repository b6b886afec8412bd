"""In the largest shop everyone gets everywhere: tills, card shelves, the tables in bought rooms, the warehouse."""

from support.driver import Game

with Game(save="late") as game:
    game.continue_game()
    assert sum(bay["amount"] for shelf in game["shelves"] for bay in shelf["stock"]) >= 5000

    game("until 300 report.customerPlayed > 0", "until 100 report.cardAmountSold > 0", "expect report.itemAmountSold > 0")
    errands = set()
    for _ in range(120):
        game("wait 0.5")
        errands |= {worker["state"] for worker in game["workers"]}
    assert {"ManningCounter", "RestockingShelf", "WalkToWarehouseShelf"} <= errands, errands
