"""Whatever a server does, the game starts; and as shipped it asks none."""

import json
import os
from pathlib import Path

from support.adverts import Server, await_outside
from support.driver import Game


def endless(connection):
    while True:
        connection.wfile.write(b" " * 65536)


def bad_configuration(server, content, address=None):
    server.files["/config"] = content
    with Game(options=server.options(ads={"configurationUrl": address} if address else {})) as game:
        game("until 10 scene == Title", "until 3 ready == true")
        await_outside(game, "ads.configured == true")
        game("wait 40", "expect ads.on == false", "expect ads.shown.count == 0")
        assert game["ads.promos"] == {}


def silent_server(server):
    server.files["/config"] = lambda _: server.closing.wait()
    with Game(save="floor", options=server.options()) as game:
        await_outside(game, lambda: server.requests)
        game.continue_game()
        game("expect ads.on == false")


def region(server, answer, errors):
    server.files.update({"/ip": answer, "/geo/203.0.113.7/json/": {"country_name": "Russia"}})
    server.requests.clear()
    services = {"ipServiceUrl": f"{server.url}/ip", "geoServiceUrl": f"{server.url}/geo/"}
    with Game(options=server.options(ads={"configurationUrl": "", "region": services})) as game:
        preferences = game.data / "preferences.json"
        game("wait 3.5")
        await_outside(game, lambda: game["errors"] or "IsRussia" in preferences.read_text())
        assert len(server.requests) == (1 if errors else 2), server.requests
        assert json.loads(preferences.read_text()).get("IsRussia") == (None if errors else 1)
        game.quit(errors=errors)


def as_shipped(server):
    settings = (Path(__file__).resolve().parents[2] / "assets/config/deployment.json").read_text()
    assert "://" not in settings
    server.requests.clear()
    # The first download of a run opens sockets that stay open, and one sent through the proxy would be heard.
    os.environ.update(all_proxy=server.url, http_proxy=server.url, https_proxy=server.url, no_proxy="")
    with Game(save="near-level-up") as game:
        game.restart()
        game.continue_game()
        game('until 300 text "A short break"', "wait 0.1", "expect pointerCaptured == false")
        position = game["position"]
        game.send("key W down")
        game("wait 3", "expect uiMode == true")
        game.send("key W up")
        assert game["position"] == position
        game("wait 0.3", "expect pointerCaptured == true", "expect uiMode == false")
        assert not game.attempt("until 70 uiMode == true")["ok"]
        assert not any(item["name"] in ("AddCash", "RateUs") for item in game("ui")["items"])
        files = [os.readlink(link) for link in Path(f"/proc/{game.process.pid}/fd").iterdir() if int(link.name) > 2]
        assert not server.requests and not any(file.startswith("socket:") for file in files), files


with Server() as loopback:
    silent_server(loopback)
    bad_configuration(loopback, None, address="http://127.0.0.1:1/config")
    for rubbish in (None, b"\xff<html>", {"Android": []}, endless):
        bad_configuration(loopback, rubbish)
    region(loopback, b"203.0.113.7\n", errors=[])
    region(loopback, b"../secret?", errors=["Failed to get IP address"])
    as_shipped(loopback)
