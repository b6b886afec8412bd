"""200 boxes are paid for and the window is closed at once: all of them are there on continuing."""

from support import laptop
from support.driver import Game

with Game(save="manager") as game:
    game.continue_game()
    line = laptop.line_of(game, "BasicCardPack")
    money = game["money"]
    game("key Tab", "until 3 mode == PhoneState", "wait 0.4", 'click "Order Stock"')
    laptop.add_to_cart(game, line, 200)
    game('click "Cart"', 'click "Pay"', "expect boxes.count < 10")
    game.restart()

    game.continue_game()
    game("wait 5")
    boxes = game["boxes"]
    assert [box["amount"] for box in boxes] == [line["units"]] * 200, f"{len(boxes)} boxes"
    assert all(box["position"][1] > -0.1 for box in boxes), "a box fell through the pavement"
    assert abs(money - game["money"] - (200 * line["boxCost"] + 400)) < 0.02
