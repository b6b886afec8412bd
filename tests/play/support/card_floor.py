"""Single cards on display, the play tables' event and the workbench. Shelves and slots count from 0, as in the state."""

from . import cards, laptop
from .till import use


def slot(game, shelf, index):
    return f"{game[f'cardShelves.{shelf}.id']}/InteractableCardCompartment#{index + 1}"


def shown(game):
    """Every card that is on display."""
    return [card for shelf in game["cardShelves"] for card in shelf["cards"] if card]


def cards_in_play(game):
    """Album, hand, shelves and shopping bags together."""
    bagged = sum(customer["cards"] for customer in game["customers"] if not customer["paid"])
    return game["collection.copies"] + game["hand.cards.count"] + len(shown(game)) + bagged


def display_card(game, shelf, index):
    """Clicks the empty slot, and in the album that opens the first card of the page. Gives the card."""
    use(game, slot(game, shelf, index))
    cards.wait_for_album(game)
    game(f"aim AlbumPocket{cards.first_filled_pocket(game)}", "wait 0.1", "mouse left", "wait 1.5")
    game("expect mode == DefaultState", "expect uiMode == false")
    return game[f"cardShelves.{shelf}.cards.{index}"]


def price_card(game, shelf, index, price=None):
    laptop.set_price(game, f"{slot(game, shelf, index)}/InteractableCardPriceTag", price)


def choose_format(game, name):
    """For tomorrow; it must come after today's in the list. Tells whether it is unlocked."""
    with laptop.app(game, "Events"):
        game('click "Change format"')
        while name not in game.texts():
            game('click "Next format"')
        is_unlocked = "customers have played at your tables" not in game.texts()
        game('click "Host from tomorrow"' if is_unlocked else 'click "Cancel"')
    return is_unlocked


def set_fee(game, fee):
    """Of tomorrow's format if one is chosen, or else of today's."""
    with laptop.app(game, "Events"):
        game('click "Set fee"', 'click "Price"', f'type "{fee:.2f}"', "key Return", 'click "Done"')


def start_bundle(game):
    """Leaves the player at the workbench. Tells whether there were enough spare cards."""
    before = game["collection.copies"]
    use(game, "InteractableWorkbench")
    game('click "Bundle cards"')
    return game["collection.copies"] < before


def place_bought_furniture(game, x, z):
    """Picks up the box of furniture just bought and puts the piece down at x, z."""
    use(game, "InteractablePackagingBox_Shelf")
    game(f"walk to {x - 2.2} {z}", "key R", f"aim at {x} 0 {z}", "until 2 carried.valid == true", "wait 0.5",
         "mouse left")


def carry_album_card_to_table(game):
    """As the guided steps show it: takes the first card of the open album, and aims at the first card table's first
    slot, ready to put it there."""
    game(f"aim AlbumPocket{cards.first_filled_pocket(game)}", "wait 0.1", "mouse right",
         'until 1 text "Now close the album"')
    cards.close_album(game)
    place = slot(game, 0, 0)
    game(f"walk {place}", f"aim {place}", 'until 1 text "Put the card on display"', "wait 0.3")
