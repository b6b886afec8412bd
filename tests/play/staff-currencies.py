"""A worker serves cash and card customers in every currency, and the till takes what they owe."""

from support.driver import Game

# How each shows the fixture's 20,000.
MONEY = {"USD": "20000.00", "Euro": "€20000.00", "Yen": "¥2,000,000", "GBP": "£20000.00", "CNY": "¥50000.00",
         "CAD": "20000.00", "AUD": "$40000.00", "MYR": "RM40000.00"}

for currency, shown in MONEY.items():
    with Game(save=f"cashier-{currency}") as game:
        game.continue_game()
        assert shown in game.texts(), game.texts()
        by_card, by_change = 0, 0
        while by_card < 2 or by_change < 8:
            game("until 120 counters.0.state == GivingChange")
            sale, money = game["counters.0"], game["money"]
            game("until 30 counters.0.state != GivingChange", "wait 0.05")
            assert abs(game["money"] - money - sale["total"]) < 0.02, (currency, sale, game["money"] - money)
            by_card += sale["byCard"]
            by_change += not sale["byCard"] and sale["paid"] > sale["total"]
