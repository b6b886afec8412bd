"""Small things a player met on the screens: hints that showed where they did nothing, an Escape that went past the
album's menu, offers that were refused, and lists that hid what they held."""

from support import cards, laptop, till
from support.adverts import Server, await_outside, set_preferences
from support.driver import Game


def hints_shown(game):
    return [item["text"] for item in game("ui")["items"] if item["name"] == "Hint"]


def evening_in_a_small_shop():
    with Game(save="evening") as game:
        game.continue_game()
        assert hints_shown(game)
        game("key Escape", 'until 1 text "Paused"')
        assert not hints_shown(game), "behind the pause menu"
        game("key Escape", 'until 1 notext "Paused"')

        # Escape closes the album's menu, and only then the album is left for the pause menu.
        cards.open_album(game)
        game("key R", 'until 1 text "Spare copies"', "key Escape", "wait 0.3")
        game('expect notext "Spare copies"', 'expect notext "Paused"', "expect mode == ViewAlbumState")
        cards.close_album(game)

        # A list that fits shows all of itself.
        game("key Escape", 'click "Settings"', 'click "USD ($)"', "wait 0.3")
        currencies = [item for item in game("ui")["items"] if item["name"].endswith(")") and item["clickable"]]
        assert [item["rect"][3] for item in currencies] == [44] * 8, currencies
        while "Paused" in game.texts():
            game("key Escape", "wait 0.2")

        till.end_day(game)
        assert not hints_shown(game), "behind the day's report"
        till.start_next_day(game)
        assert hints_shown(game)

        # Selling is offered only where it is allowed: never for the last counter.
        assert laptop.buy_furniture(game, "Small Shelf")
        game("wait 1.5")
        for steps, is_offered in ((["walk InteractablePackagingBox_Shelf", "aim InteractablePackagingBox_Shelf",
                                    "mouse left"], True),
                                  (["key F", "wait 1", "walk InteractableCashierCounter",
                                    "aim InteractableCashierCounter", "key Q", "wait 0.3", "key F"], False)):
            game(*steps, "until 2 mode == HoldingBoxState", "wait 0.3")
            assert ("Sell furniture" in game.texts()) == is_offered, steps


def with_test_adverts():
    with Server() as server, Game(save="mid-level", options=server.options()) as game:
        server.configure(ad_miss_count=1)
        set_preferences(game, BannerTutorial=1)
        await_outside(game, "ads.configured == true")
        game.continue_game()
        game("until 15 ads.shown.count > 0", "wait 0.5", 'expect text "Test banner"')
        # A captured mouse cannot press it.
        assert not any(item["name"] == "AddCash" for item in game("ui")["items"])

        game("key Tab", "until 3 mode == PhoneState", "wait 0.4")
        assert any(item["name"] == "AddCash" for item in game("ui")["items"])
        game('click "Hire Staff"', "wait 0.5")
        items = game("ui")["items"]
        banner = next(item["rect"] for item in items if item["text"] == "Test banner")
        header = next(item["rect"] for item in items if item["text"] == "Hire Staff" and item["name"] == "Title")
        assert header[1] > banner[1] + banner[3], (banner, header)


def ghost_price_list():
    with Game(save="late") as game:
        game.continue_game()
        with laptop.app(game, "Market Prices"):
            game('click "Single Cards"', 'click "Card set"', 'click "Ghost"', "wait 0.3")
            names = []
            for _ in range(7):
                names += [item["text"] for item in game("ui")["items"] if item["name"] == "PriceRow"]
                game('click "Next page"', "wait 0.2")
            assert len(set(names)) == len(names), sorted(names)


evening_in_a_small_shop()
with_test_adverts()
ghost_price_list()
