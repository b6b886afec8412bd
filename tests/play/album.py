"""Turning, sorting, and cards between the album and the hand: none is lost or doubled."""

from support.cards import choose_in_album, close_album, open_album, take_from_album, wait_for_album
from support.driver import Game

with Game(save="collector") as game:
    game.continue_game()
    total = game["collection.copies"]

    def expect_in_hand(count):
        assert game["hand.cards.count"] == count and game["collection.copies"] == total - count

    def take(pocket):
        game(f"aim AlbumPocket{pocket}", "wait 0.1", "mouse right", "wait 0.1")

    def look_closer(pocket):
        game(f"aim AlbumPocket{pocket}", "wait 0.1", "mouse left", "wait 0.5", "expect album.closeUp == true")

    # Pages stop at both ends, and a flip during a flip is dropped.
    open_album(game)
    choose_in_album(game, "Ghost")
    for keys, page in (("A", 1), ("DD", 2), ("E", 7), ("D", 7), ("A", 6), ("Q", 1)):
        game(*(f"key {key}" for key in keys))
        wait_for_album(game)
        assert game["album.page"] == page, keys
    choose_in_album(game, "Spare copies")
    assert all(card["owned"] > 1 for card in game["album.pockets"])
    choose_in_album(game, "Wildkin")
    game("expect album.order == Price")
    choose_in_album(game, "Card number")

    # The only copy leaves its pocket for a close-up and comes back; taken, it is gone.
    look_closer(1)
    assert game["album.pockets.0"] is None
    game("mouse left", "until 1 album.closeUp == false", "expect album.pockets.0.owned == 1")
    take(1)
    assert game["album.pockets.0"] is None
    close_album(game)
    expect_in_hand(1)

    # Opening the album puts the hand back. Closing it takes the card in close-up, and no card object is left over.
    open_album(game)
    expect_in_hand(0)
    look_closer(12)
    close_album(game)
    expect_in_hand(1)
    assert len(game.find("InteractableCard3d")) == len(game.find("Card3dUIGroup")) == 1

    # The hand holds eight, which survive a restart, as does each set's order.
    take_from_album(game, 9)
    expect_in_hand(8)
    held = game["hand.cards"]
    game.restart()
    game.continue_game()
    expect_in_hand(8)
    assert game["hand.cards"] == held
    open_album(game)
    expect_in_hand(0)
    game("expect album.order == Default")

    # Leaving in the middle of a re-sort keeps the binder away, and the cards in the hand.
    take(7)
    game("key R", 'click "Rarity"', "wait 0.2", "key C", "wait 2", "expect mode == HoldingCardState")
    assert game["album"] is None
    expect_in_hand(1)

    # The menu works with a pad.
    open_album(game)
    game("expect album.order == Rarity", "pad plug", "pad y", "wait 0.2", "pad lefty 1", "wait 0.05", "pad lefty 0", "wait 0.2", "pad a", "wait 0.1")
    wait_for_album(game)
    game("expect album.order == Amount", "expect album.closeUp == false")
