"""The maker's own promotions, their downloads and their files, through the test panel."""

import json

from support.adverts import SLOTS, Server, await_outside, count, picture
from support.driver import Game

STORE = "https://store.example"
PAGE = f"{STORE}/store/apps/details?id="


def start(server, **addresses):
    server.configure()
    apps = {"red": picture((220, 70, 60)), "/../../x": picture((0, 0, 0)), "huge": picture((9, 9, 9), 5000, 4),
            "rubbish": b"<html>", "green": picture((60, 170, 90))}
    descriptor = server.offer("/apps", apps)
    server.files["/apps"]["AppsList-Android"].append({"AppTitle": "Local", "IconUrl": "file:///etc/hosts", "Id": "local"})
    promos = {**{f"{slot}Url": descriptor for slot in SLOTS}, **addresses}
    options = server.options(ads={"testAdverts": False}, promos=promos, links={"store": STORE})
    return Game(options=[*options, "--scene", "AdsTest"])


def await_pictures(game):
    await_outside(game, lambda: all(slot["apps"] == 2 for slot in game["ads.promos"].values()))
    game('until 7 text "Got it"', 'click "Got it"')


def pictures(server):
    with start(server) as game:
        await_pictures(game)
        game('expect text "Json is Loaded !"', 'click "Banner promo"', "wait 4.5", "expect ads.promos.SmartBanner.index == 0")
        game("until 1 ads.promos.SmartBanner.index == 1", "wait 0.1", 'click "PlayPromo"')
        assert game["opened"] == [PAGE + "green"] and count(game, "Image_SmartBanner_Inhouse_Clicked") == 1
        game("until 6 ads.promos.SmartBanner.index == 0", 'click "ClosePromo"', "wait 6")
        game("expect ads.promos.SmartBanner.showing == false")

        # No network has fill, so the full-screen promo stands in. It cannot be closed before it has opened the store.
        game('click "Interstitial"', "wait 7.2", "expect ads.promos.InhouseAd.showing == true", "expect opened.count == 1")
        assert not game.attempt('click "ClosePromo"')["ok"]
        game("wait 0.5", f"expect opened.1 == {PAGE}red", 'click "ClosePromo"', "expect timeScale == 1")

        game('click "Add level card"')
        await_outside(game, lambda: any(item["name"] == "PlayPromo" for item in game("ui")["items"]))
        names = {file.name.split("Image")[1] for file in game.data.rglob("*Image*")}
        assert names == {"red.png", "green.png"}, names
        assert "/apps/1" not in server.requests

        # The pictures go, the descriptor stays, and the next run's card fetches its picture again. What a killed run
        # left goes when the next one starts.
        game.quit()
        assert not list(game.data.glob("*.png")) and json.loads((game.data / "LevelAd_MoreApps.json").read_text())
        left = [game.data / name for name in ("TopBannerImagered.png", "IconImagegreen.png.tmp", "tempVideo0.mp4")]
        for file in left:
            file.write_bytes(picture((1, 2, 3)))
        game.start()
        await_outside(game, "ads.configured == true")
        assert not any(file.exists() for file in left)
        game('until 4 text "Like this game?"', 'click "Rate Now"', f"expect opened.0 == {PAGE}game.foilandtill")
        await_outside(game, lambda: all(slot["apps"] == 2 for slot in game["ads.promos"].values()))
        del server.files["/apps"]
        game('click "Add level card"')
        await_outside(game, lambda: any(item["name"] == "PlayPromo" for item in game("ui")["items"]))
        assert (game.data / "LevelAdImagered.png").exists()


def videos(server):
    video = server.video()
    address = server.offer("/videos", {"broken": video[:200], "red": video, "green": video})
    with start(server, videosUrl=address) as game:
        await_outside(game, "ads.videos == 2")
        await_pictures(game)
        game('click "App-open promo"', 'expect text "Game red"')
        await_outside(game, "ads.promos.AppOpen.videoFrames >= 5")
        game('click "PlayPromo"')
        assert count(game, "Video_AppOpen_Inhouse_Clicked") == 1
        # The video's two seconds count, not the slot's five.
        game('until 2 text "Game green"')
        await_outside(game, "ads.promos.AppOpen.videoFrames >= 1")
        game('until 2.5 text "Game red"', 'click "Back to the game"', "wait 6")
        game("expect ads.promos.AppOpen.showing == false", "expect ads.promos.AppOpen.videoFrames == 0")
        game.quit(errors=["CrossPromo: Failded to load Video"])
        assert not list(game.data.glob("*.mp4"))


with Server() as loopback:
    pictures(loopback)
    videos(loopback)
