"""Continue falls back from the slot file to its JSON copy, then to the backup, then to a new game."""

import json

from support.driver import Game


def truncate(*files):
    for file in files:
        file.write_bytes(file.read_bytes()[:700])


def continue_and_expect(game, money, loaded_save):
    game.start()
    game.continue_game()
    assert (game["money"], game["loadedSave"], game["loadingError"]) == (money, loaded_save, False)
    game.quit()


with Game() as game:
    slot = game.data / "savedGames_Release0.gd"
    copy = game.data / "savedGames_Release0.json"
    backup = game.data / "savedGames_ReleaseBackupFile0.gd"
    game.new_game()
    game.quit()

    # Only the copy holds this sum.
    copy.write_text(json.dumps(json.loads(copy.read_text()) | {"m_CoinAmount": 777}))
    truncate(slot)
    continue_and_expect(game, 777, True)
    continue_and_expect(game, 777, True)

    truncate(slot, copy)
    continue_and_expect(game, 777, True)

    truncate(slot, copy, backup)
    continue_and_expect(game, 1000, False)
    continue_and_expect(game, 1000, True)
