"""From a new shop: order, stock, price and sell; next day a licence, a room and a shelf in it, the bills, the graph."""

from support import laptop, till
from support.driver import Game


def stock(game, box, compartment):
    game(f"walk {box['id']}", f"aim {box['id']}", "mouse left", "expect mode == HoldingBoxState")
    game(f"walk {compartment}", f"aim {compartment}", "key R", "until 1 hand.box.open == true", "wait 0.5")
    game("key P down", "until 8 hand.box.amount == 0", "key P up")
    game("walk to 2.3 1.8", "aim at 3.3 0.5 0.7", "key P", "expect hand.box == null")


def refused_while_small(game):
    before = game["money"], game["catalogue"], game["rooms"]
    assert not laptop.buy_license(game, "BasicCardPack", 64)
    assert not laptop.buy_room(game)
    assert not laptop.order(game, "BasicCardPack", 20)
    assert (game["money"], game["catalogue"], game["rooms"]) == before and game["boxes.count"] == 0


def first_day(game):
    packs = laptop.line_of(game, "BasicCardPack")
    assert laptop.order(game, "BasicCardPack", 2)
    assert abs(game["money"] - (1000 - 2 * packs["boxCost"] - 5)) < 0.01
    game("wait 1.5")
    for compartment in (5, 6):
        stock(game, max(game["boxes"], key=lambda box: box["position"][1]), f"Shelf#1/ShelfCompartment#{compartment}")
    assert sum(place["amount"] for place in game["shelves.0.stock"]) == 2 * packs["units"]

    laptop.set_price(game, "Shelf#1/ShelfCompartment#5/InteractablePriceTag")
    assert abs(game["catalogue.0.price"] - packs["marketPrice"]) < 0.001
    till.open_shop(game)
    counter = till.Till(game)
    counter.man()
    assert counter.serve_until(till.CLOSING_TIME) > 0
    counter.leave()
    till.end_day(game)
    till.start_next_day(game)


def furnish_new_room(game):
    assert laptop.buy_furniture(game, "Small Shelf")
    game("wait 1.5", "walk InteractablePackagingBox_Shelf", "aim InteractablePackagingBox_Shelf", "mouse left")
    game("walk to 2 2")
    assert not game.attempt("walk to 6 2")["ok"], "the section is open before it is bought"
    game("walk to 2 3", "aim at 0 0 3", "key F", "wait 1")

    assert laptop.buy_room(game)
    game("wait 1")  # the boards sink into the floor
    game("walk InteractablePackagingBox_Shelf", "aim InteractablePackagingBox_Shelf", "mouse left")
    game("walk to 4.8 3", "wait 0.5", "key R", "aim at 6.6 0 2", "until 2 carried.valid == true", "wait 0.5", "mouse left")
    game("expect mode == DefaultState", "expect shelves.1.boxed == false", "expect shelves.1.position.x > 5")


with Game(save="new-shop") as game:
    game.continue_game()
    refused_while_small(game)
    first_day(game)

    game("expect level >= 2", "expect bills.Rent.amount == 100", "expect bills.Electric.amount >= 4")
    assert laptop.buy_license(game, "BasicCardPack", 64)
    furnish_new_room(game)
    assert laptop.pay_bills(game)
    game("expect bills.Rent.amount == 0")

    with laptop.app(game, "Market Prices"):
        game('click "Basic Card Pack"', "wait 0.5", 'expect text "Price History"')
        assert f"{game['catalogue.0.marketPrice']:.2f}" in game.texts()
