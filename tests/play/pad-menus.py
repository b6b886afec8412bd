"""The pad in menus after the mouse: its first press acts, the d-pad and the stick walk the pause menu to its end and
the on-screen keyboard, a light push of the stick counts once, and a short pull of a trigger takes one pack."""

from support.driver import Game

PAUSE_MENU = ["Save Game", "Load Game", "Settings", "Main Menu", "Quit", "Continue"]


def press(game, button):
    game(f"pad {button}", "wait 0.1")
    return game["selected"]


with Game(save="stocked") as game:
    game("pad plug")
    game.continue_game()
    game("mouse left", "expect gamepadMode == false", "key Escape", 'until 1 text "Paused"', "wait 0.2")
    assert [press(game, "dpdown") for _ in PAUSE_MENU] == PAUSE_MENU
    assert press(game, "dpup") == "Quit"
    for deflection in (-0.6, -0.3, -0.6, 0):
        game(f"pad lefty {deflection}", "wait 0.1")
    assert game["selected"] == "Main Menu"
    game("pad b", 'until 1 notext "Paused"')
    game("mouse left", "key Escape", 'until 1 text "Paused"', "wait 0.2", "pad a", 'until 1 notext "Paused"')

    game("steer pad", "walk Shelf#1/ShelfCompartment#5", "aim Shelf#1/ShelfCompartment#5/InteractablePriceTag")
    game("pad a", 'until 1 text "Set Price"', "wait 0.3", 'select "Price"', "pad a", 'until 1 text "Keyboard"', "wait 0.2")
    start = game["selected"]
    assert press(game, "dpright") != start
    assert press(game, "dpleft") == start
    game("pad b", "wait 0.2", "pad b", 'until 1 notext "Set Price"', "wait 0.3")

    game("aim Shelf#1/ShelfCompartment#5", "wait 0.2")
    game("pad lefttrigger down", "wait 0.25", "pad lefttrigger up", "wait 0.3", "expect hand.items.count == 1")

