"""A card box becomes eight packs, and they become 56 cards in the album."""

from collections import Counter

from support.cards import open_album, open_packs, tear_pack, wait_for_album
from support.driver import Game


def kind(card):
    return card["monster"], card["border"], card["foil"]


with Game(save="card-box") as game:
    game.continue_game()
    cards = open_packs(game)
    assert len(cards) == 56 and any(card["foil"] for card in cards[:7])
    game("expect collection.packsOpened == 8", "expect hand.items.count == 0", "expect uiMode == false")
    game("until 5 experience > 0")
    assert {"SFX_OpenCardBox", "SFX_OpenPack", "SFX_PercStarJingle3"} <= set(game.sounds())

    open_album(game)
    shown = []
    while game["album.pockets.0"]:
        shown += filter(None, game["album.pockets"])
        game("key D")
        wait_for_album(game)
    assert {kind(card): card["owned"] for card in shown} == Counter(map(kind, cards))
    prices = [round(card["price"], 2) for card in shown]
    assert prices == sorted(prices, reverse=True)

with Game(save="fine-packs") as game:
    # A pack that is put back, or still whole at the quit, is kept; a torn one is its cards.
    game.continue_game()
    game("key R", "wait 0.5", "mouse right", "until 1 uiMode == false", "expect hand.items.count == 3")
    game("key R", "wait 0.5")
    game.restart()
    game.continue_game()
    game("expect hand.items.count == 3", "key R", "wait 0.5", "mouse left", "until 1 opening.state == Tearing")
    game.restart()
    game.continue_game()
    game("expect hand.items.count == 2", "expect collection.copies == 7")

    # The last pack gives the view back, though the hand is not empty.
    game("key R")
    total = sum(card["price"] for card in tear_pack(game))
    game("wait 1.5")
    assert any(text.endswith(f"{total:.2f}") for text in game.texts()), game.texts()
    game('click "Collect"', "wait 1", "expect mode == HoldingItemState", "expect pointerCaptured == true")
    assert len(game.find("Item")) == 1 and game["collection.copies"] == 14

with Game(save="fine-packs") as game:
    # A pad and a finger tear packs too.
    game.continue_game()
    game("pad plug", "pad y", "wait 0.5", "pad a down", "until 20 collection.packsOpened == 1", "pad a up", "pad unplug")
    game("touch 0 down 640 300", "until 20 collection.packsOpened == 2", "touch 0 up 640 300")
