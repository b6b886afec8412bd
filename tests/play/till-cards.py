"""Single cards are scanned like goods, and each gets a line of its own."""

from support.driver import Game
from support.till import Till, amount

with Game(save="card-buyer") as game:
    game.continue_game()
    money = game["money"]
    till = Till(game)
    till.man()
    till.expect("unscanned.count == 5", within=30)
    game("wait 2")
    till.scan_all()
    assert amount(game, "TillTotal") == 41.25
    assert sum(" - " in text for text in game.texts()) == 3, game.texts()
    till.serve()
    game(f"expect money == {money + 41.25}", "until 30 report.cardAmountSold == 3")
    game("expect report.totalCardEarning == 32.25")
