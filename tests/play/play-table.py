"""Two customers play and pay, across a restart; a chosen format and its fee apply from the next day."""

from support import card_floor, till
from support.driver import Game

with Game(save="card-shop") as game:
    game.continue_game()
    till.use(game, "InteractablePlayTable")
    game('until 2 text "Format : Standard"', "key Escape", "wait 0.2", "key Escape", "until 2 uiMode == false")
    card_floor.set_fee(game, 4.5)
    till.open_shop(game)

    game("until 400 tables.0.playing == true", "wait 3")
    before = game["tables.0"]
    assert before["fees"] == [4.5, 4.5] and 15 <= before["length"] <= 179, before
    game("expect money == 1000")

    game.restart()
    game.continue_game()
    after = game["tables.0"]
    assert all(after[key] == before[key] for key in ("playing", "players", "fees", "length")), after
    assert before["time"] <= after["time"] < before["time"] + 8, after
    assert [customer["state"] for customer in game["customers"]].count("PlayingAtTable") == 2

    game("until 180 tables.0.playing == false", "wait 0.1", "expect report.customerPlayed == 2")
    owed = 2 * 4.5 * before["length"] / 60
    assert abs(game["money"] - 1000 - owed) < 0.02, (game["money"], owed)

    assert not card_floor.choose_format(game, "Fire Cup")
    assert card_floor.choose_format(game, "Pauper")
    card_floor.set_fee(game, 7)
    game("expect event.format == Standard", "expect event.fee == 4.5", "expect event.pending == Pauper")

    till.end_day(game)
    money = game["money"]
    till.start_next_day(game)
    game("expect event.format == Pauper", "expect event.pending == None", "expect tables.0.players == 0")
    assert abs(money - game["money"] - 10) < 0.02, "the day's hosting costs 10"
    till.open_shop(game)
    game("until 400 tables.0.playing == true", "expect tables.0.fees.0 == 7")
