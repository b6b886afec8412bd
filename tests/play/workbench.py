"""A hundred spare cards become a bulk box, also when the game is closed half-way."""

from support import card_floor, till
from support.driver import Game

BOX = ["BulkBox_DedaziveBase"]

with Game(save="card-shop") as game:
    game.continue_game()
    till.use(game, "InteractableWorkbench")
    game("pad plug", "pad lefty -1", "wait 0.1", "pad lefty 0", 'select "Rarity"', "pad a", "wait 0.3")
    game('select "Epic"', "pad b", "wait 0.3", 'expect text "Any Rarity"', 'select "Bundle cards"', "pad a", "pad unplug")
    game("expect collection.copies == 68", "key Escape", "wait 4", 'expect text "Bundle cards"', "expect hand.items.count == 0")
    game("until 2 uiMode == false", "expect mode == HoldingItemState", "walk to 0 9")
    assert game["hand.items"] == BOX

with Game(save="card-shop") as game:
    game.continue_game()
    game("walk InteractableWorkbench", "aim InteractableWorkbench", 'expect text "Interact"', "mouse left", "wait 0.2")
    game('click "Card set"', 'click "Destiny"', "wait 0.1", 'click "Bundle cards"', "wait 0.1")
    game('expect text "Not enough cards for a bundle"', "expect collection.copies == 168", 'click "Close"', "until 1 uiMode == false")

    game.restart()
    game.continue_game()
    assert not card_floor.start_bundle(game)
    game('expect text "Destiny"', 'click "Card set"', 'click "Wildkin"', "wait 0.1")
    game('click "Rarity"', "key Escape", "wait 0.1", 'expect notext "Legendary"', 'expect text "Bundle cards"')
    game("key Escape", "until 1 uiMode == false", "expect timeScale == 1")
    assert card_floor.start_bundle(game)

    game("wait 1")
    game.restart()
    game.continue_game()
    assert (game["collection.copies"], game["hand.items"]) == (68, BOX)
