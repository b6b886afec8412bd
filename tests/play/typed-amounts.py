"""An amount typed with thousands grouped, in either country's way, or mended as quickly as it is typed, sets the whole
amount."""

from support import card_floor
from support.driver import Game

AMOUNT = 1234.56

with Game(save="late") as game:
    game.continue_game()
    cards = game["cardShelves.0.cards"]
    # Dear enough that the screen allows the amount.
    index = next(i for i, card in enumerate(cards) if card and card["market"] * 2 > AMOUNT)
    tag = f"{card_floor.slot(game, 0, index)}/InteractableCardPriceTag"

    # The last mends a slip with Backspace in the same frame as the next digits, as a quick typist does.
    typings = [[f'type "{typed}"'] for typed in ("1.234,56", "1,234.56", "1234,56")]
    typings.append(['type "1234,5"', "key Backspace down", "key Backspace up", 'type "56"'])
    for typing in typings:
        game(f"walk {tag}", f"aim {tag}", "mouse left", 'until 1 text "Set Price"', "wait 0.1")
        game('click "Price"', *typing, "key Return", 'click "Done"', "until 1 uiMode == false")
        price = game[f"cardShelves.0.cards.{index}.price"]
        assert abs(price - AMOUNT) < 0.001, (typing, price)
