"""A new player starts on the look that the renderer affords: on a software renderer the sun casts no shadows and only
the contact shadows stay; with a graphics card the sun casts hard ones. What the player chooses is what later starts
apply, and "Reset to defaults" goes back to this machine's start."""

from support.driver import Game

NO_SHADOWS, HARD_SHADOWS = 0, 1
NAMES = {NO_SHADOWS: "No shadows", HARD_SHADOWS: "Hard shadows"}


def open_display_page(game):
    game('click "Settings"', "pad plug", 'select "Display"', "pad a")


with Game(save="floor") as game:
    game("until 12 ready == true")
    default = NO_SHADOWS if game["settings.softwareRenderer"] else HARD_SHADOWS
    assert game["settings.shadows"] == default
    chosen = HARD_SHADOWS if default == NO_SHADOWS else NO_SHADOWS

    open_display_page(game)
    game('select "Shadows"', "pad a", f'select "{NAMES[chosen]}"', "pad a", 'select "Apply"', "pad a")
    assert game["settings.shadows"] == chosen

    game.restart()
    game("until 12 ready == true")
    assert game["settings.shadows"] == chosen
    game.continue_game()
    assert game["settings.shadows"] == chosen

    game("key Escape")
    open_display_page(game)
    game('select "Reset to defaults"', "pad a")
    assert game["settings.shadows"] == default
