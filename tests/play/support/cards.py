"""Steps with packs and the album."""


def tear_pack(game):
    """Tears the pack that is coming up and goes through its cards. Gives them, as they lie spread out."""
    game("until 2 opening.state == Readying", "wait 0.4", "mouse left down")
    game("until 20 opening.state == Admiring", "mouse left up", "until 2 opening.state == Done")
    return game["opening.cards"]


def open_packs(game):
    """Opens the card box or the packs at the front of the hand, and gives all their cards."""
    if game["hand.items.0"].endswith("CardBox"):
        game("key R", "wait 2")
    game("key R")
    cards = []
    while game["opening"]:
        cards += tear_pack(game)
        game("mouse left", "wait 0.1")
    return cards


def wait_for_album(game):
    game("until 3 album.ready == true", "wait 0.2")


def open_album(game):
    game("key C")
    wait_for_album(game)


def close_album(game):
    game("key C", "wait 0.7", "expect uiMode == false")


def choose_in_album(game, entry):
    """An order or a set, by its label in the menu."""
    game("key R", f'click "{entry}"')
    wait_for_album(game)


def first_filled_pocket(game):
    """From 1, as in the names of their nodes."""
    return next(number for number, card in enumerate(game["album.pockets"], 1) if card)


def take_from_album(game, count=1):
    """Takes the first cards of the album into the empty hand, and closes it."""
    open_album(game)
    for _ in range(count):
        game(f"aim AlbumPocket{first_filled_pocket(game)}", "wait 0.1", "mouse right")
    close_album(game)
