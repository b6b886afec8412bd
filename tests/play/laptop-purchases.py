"""An established shop buys licences, furniture, rooms and the warehouse, pays its bills, and keeps it all."""

from support import laptop
from support.driver import Game

with Game(save="manager") as game:
    game.continue_game()
    assert laptop.buy_license(game, "Toy_PiggyA")
    assert laptop.order(game, "Toy_PiggyA", 2)
    assert not laptop.buy_license(game, game["catalogue"][-1]["type"], game["catalogue"][-1]["units"])
    assert laptop.buy_furniture(game, "Cabinet")
    assert not laptop.buy_furniture(game, "Grand Wall Shelf")
    assert [laptop.buy_room(game) for _ in range(9)] == [True] * 8 + [False], "the ninth needs level 21"
    assert [laptop.buy_room(game, warehouse=True) for _ in range(3)] == [True, True, False]
    assert laptop.pay_bills(game)

    kept = {name: game[name] for name in ("money", "rooms", "bills", "catalogue", "boxes.count", "shelves.count")}
    assert kept["rooms"] == {"shop": 8, "hasWarehouse": True, "warehouse": 1}
    game.restart()
    game.continue_game()
    assert {name: game[name] for name in kept} == kept
