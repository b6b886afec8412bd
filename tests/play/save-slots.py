"""The pause menu and the save slots, in the shop and on the title."""

import json

from support import laptop
from support.driver import Game


def crosshair_shows(game):
    return game.attempt("where CenterDot/CenterDot")["ok"]


def save_to(game, slot):
    game(f'click "{slot}/Save"', 'expect text "Saving..."', 'until 2.1 notext "Saving..."')


with Game(save="floor") as game:
    game.continue_game()
    assert crosshair_shows(game)
    game("key Escape", "expect timeScale == 0.01", "expect pointerCaptured == false", "expect settings.muted == true")
    assert not crosshair_shows(game)

    # Each press closes one layer, and the last gives everything back.
    game('click "Save Game"')
    assert sum(item["name"] == "Save" for item in game("ui")["items"]) == 3
    save_to(game, 1)
    game("key Escape", 'expect notext "Auto-save"', 'click "Settings"', "key Escape", 'expect notext "Music volume"')
    game("expect timeScale == 0.01", "key Escape", "expect timeScale == 1", "expect pointerCaptured == true")
    assert crosshair_shows(game)

    # Loading brings back the money that was spent.
    assert laptop.order(game, "BasicCardPack")
    game("key Escape", 'click "Load Game"', 'click "1/Load"', 'click "Confirm"')
    game("until 3 money == 1000", "until 2 ready == true", "expect timeScale == 1", "expect settings.muted == false")
    game.sounds()
    assert laptop.order(game, "BasicCardPack") and game.sounds()
    spent = f"{game['money']:.2f}"

    # A slot that cannot be written is no success.
    (game.data / "savedGames_Release2.gd").mkdir()
    game("key Escape", 'click "Save Game"')
    game.sounds()
    game('click "2/Save"', 'expect notext "Saving..."', 'expect text "Your game was not saved."')
    assert game.sounds() == ["SFX_Popup2"]
    game('until 2.1 notext "Your game was not saved."')
    game("key Escape", 'click "Main Menu"', "expect settings.muted == false", "key Escape", "expect timeScale == 1")

    # The summaries are read at every opening, from the backup if nothing else is left.
    game("until 15 scene == Title", "until 3 ready == true", 'click "Load Game"', f'expect text "{spent}"')
    game("key Escape", 'expect notext "Auto-save"')
    (game.data / "savedGames_Release1.gd").rename(game.data / "savedGames_ReleaseBackupFile3.gd")
    copy = game.data / "savedGames_Release1.json"
    copy.write_text(json.dumps(json.loads(copy.read_text()) | {"m_PlayerName": "Rival Cards"}))
    game('click "Load Game"', 'expect text "Rival Cards"', 'click "3/Load"', 'click "Confirm"')
    game("until 3 scene == Start", "until 2 ready == true", "expect money == 1000")

    # Another shop's save is overwritten only after a question.
    game("key Escape", 'click "Save Game"', 'click "1/Save"', 'click "Cancel"', 'expect text "Rival Cards"')
    game('click "1/Save"', 'click "Overwrite"', 'until 2.1 notext "Rival Cards"')
    game("expect errors == 1", 'click "Close"', 'click "Quit"')
    assert game.process.wait() == 0
