"""From the album to the shelf to the till. Whatever happens to the shelf, no card is lost or doubled."""

from support import card_floor, cards, till
from support.driver import Game

with Game(save="card-shop") as game:
    game.continue_game()
    total = card_floor.cards_in_play(game)

    def expect_cards(in_hand, on_display):
        found = (game["hand.cards.count"], len(card_floor.shown(game)), card_floor.cards_in_play(game))
        assert found == (in_hand, on_display, total), found

    def click_slot(index, button):
        slot = card_floor.slot(game, 0, index)
        game(f"walk {slot}", f"aim {slot}", f"mouse {button}", "wait 0.4")

    # Straight from the album, and by way of the hand.
    assert card_floor.display_card(game, 0, 1)["price"] == 0
    expect_cards(in_hand=0, on_display=1)
    cards.take_from_album(game, 3)
    click_slot(1, "left")
    expect_cards(in_hand=3, on_display=1)
    click_slot(4, "left")
    click_slot(7, "left")
    click_slot(7, "right")
    expect_cards(in_hand=2, on_display=2)

    shelf = game["cardShelves.0.cards"]
    game.restart()
    game.continue_game()
    assert game["cardShelves.0.cards"] == shelf
    expect_cards(in_hand=2, on_display=2)
    click_slot(2, "left")
    click_slot(6, "left")

    # Closing the album without a choice leaves the slot empty, also for the next card that is taken out.
    click_slot(0, "left")
    cards.wait_for_album(game)
    cards.close_album(game)
    cards.take_from_album(game)
    expect_cards(in_hand=1, on_display=4)
    click_slot(3, "left")

    # Boxed up, saved, and set up somewhere else.
    game("aim CardShelf", "key Q", "key F", "expect mode == HoldingBoxState", "wait 1")
    game.restart()
    game.continue_game()
    game("expect cardShelves.0.boxed == true")
    till.use(game, "InteractablePackagingBox_Shelf")
    game("wait 1", "walk to -1 5", "key R", "aim at -1.5 0 7", "until 2 carried.valid == true", "wait 1", "mouse left")
    game("expect cardShelves.0.boxed == false")
    expect_cards(in_hand=0, on_display=5)

    # All five are copies of one card, so one ticket prices them all.
    card_floor.price_card(game, 0, 1)
    price = game["cardShelves.0.cards.1.price"]
    assert price > 0 and game.texts().count(f"{price:.2f}") == 5, game.texts()

    till.open_shop(game)
    counter = till.Till(game)
    counter.man()
    assert counter.has_customer(within=600)
    assert card_floor.cards_in_play(game) == total
    takings = counter.serve()
    sold = game["report.cardAmountSold"]
    assert sold > 0 and abs(takings - sold * price) < 0.005, (sold, takings)
    assert card_floor.cards_in_play(game) == total - sold
