"""Adverts as a shopkeeper meets them, with a configuration from loopback and test adverts on."""

from support.adverts import Server, await_outside, count, events, set_preferences
from support.driver import Game
from support.till import Till, open_shop


def close_advert(game, network):
    game(f'until 1 text "{network}"', "wait 0.1", "expect pointerCaptured == false")
    assert f"{network}Advert" in game["ads.shown"], game["ads.shown"]
    game('click "Close advert"', "wait 0.1", 'expect notext "Close advert"')


def enter_shop(game, **preferences):
    set_preferences(game, BannerTutorial=1, **preferences)
    await_outside(game, "ads.configured == true")
    game.continue_game()


def fifth_checkout_and_free_cash(server):
    # Continuing the game is the one request that is missed.
    server.configure(ad_miss_count=1)
    with Game(save="mid-level", options=server.options()) as game:
        enter_shop(game)
        open_shop(game)
        till = Till(game)
        till.man()
        for _ in range(5):
            assert till.has_customer(within=200)
            game("expect advertPanel == false")
            till.serve()
        game('expect text "A short break"', "wait 3", "expect advertPanel == true", "wait 0.3")
        game('expect text "Test interstitial"', "expect timeScale < 0.01")
        close_advert(game, "Birch")
        game("expect timeScale == 1", "expect mode == CashCounterState", "expect pointerCaptured == false")

        money = game["money"]
        game('click "AddCash"', 'until 1 text "Test rewarded advert"', 'until 6 text "Watched to the end"')
        close_advert(game, "Birch")
        game("wait 2", f"expect money == {money + 200}")
        assert (count(game, "ad_impression"), count(game, "ad_reward")) == (1, 1)
        assert {"ad_platform": "Birch", "ad_format": "Rewarded"}.items() <= events(game)[-1]["parameters"].items()

        # The pause menu asks for an advert too, and gets its own pace back. Here the pad closes it.
        till.leave()
        game("pad plug", "pad start", 'until 1 text "Test interstitial"', "wait 0.2", "pad b", "wait 0.2")
        game('expect notext "Close advert"', "expect timeScale == 0.01", "pad b", "wait 0.2", "expect timeScale == 1")


def level_up_and_hand_over(server):
    # Without its key the preferred network has no fill.
    server.configure(ad_miss_count=1, BirchAppKey="")
    with Game(save="near-level-up", options=server.options(links={"store": "https://store.example"})) as game:
        enter_shop(game, CanShowRate=0)
        level = game["level"]
        game("until 15 ads.shown.0 == AlderBanner", "key Tab", "until 3 mode == PhoneState")
        game(f"until 300 level == {level + 1}", 'until 0.1 text "A short break"', "wait 3.4")
        close_advert(game, "Alder")
        game("wait 0.3", "expect mode == PhoneState", "expect pointerCaptured == false", 'click "Close laptop"')
        game("wait 1", "expect pointerCaptured == true", "expect uiMode == false", 'tap "RateUs"')
        assert game["opened"] == ["https://store.example/store/apps/details?id=game.foilandtill"]
        assert count(game, f"Store_Level_Upgraded___{level + 1}") == 1


def banner_hides_and_returns(server):
    server.configure(ad_provider="a", ad_provider_Banner="a")
    with Game(options=server.options()) as game:
        await_outside(game, "ads.configured == true")
        game("until 10 ads.shown.0 == AlderRectangle", "until 20 ready == true")
        assert "AlderRectangle" not in game["ads.shown"]

        game('until 10 text "Is a banner in the way?"', "expect ads.shown.count == 0", 'click "HideBanner"')
        game("wait 30", "expect ads.shown.count == 0", "until 1.5 ads.shown.0 == AlderBanner")
        assert count(game, "ad_impression") == 0

        game('click "HideBanner"')
        close_advert(game, "Alder")
        game("wait 59", "expect ads.shown.count == 0", "until 2.5 ads.shown.0 == AlderBanner")
        game('click "BannerOptions"', 'click "A video"', 'until 1 text "Test rewarded advert"')
        assert (count(game, "Hide_Banner"), count(game, "Hide_Banner_RV")) == (1, 1)


with Server() as loopback:
    banner_hides_and_returns(loopback)
    fifth_checkout_and_free_cash(loopback)
    level_up_and_hand_over(loopback)
