"""Temporary files are made afresh: a link planted where one goes is never written through, and what a killed save
left behind is gone when the game starts."""

import tempfile
from pathlib import Path

from support.driver import Game

with Game(save="floor") as game, tempfile.TemporaryDirectory() as outside:
    game.quit()
    leftovers = ["Temp0.gd", "savedGames_Release0.json.tmp", "savedGames_ReleaseBackupFile0.gd.tmp",
                 "preferences.json.tmp"]
    for name in leftovers:
        (game.data / name).write_bytes(b"\0" * 2_600_000)
    game.start()
    game.continue_game()
    assert not [name for name in leftovers if (game.data / name).exists()]

    # The second save also writes the backup, by way of its own temporary file.
    victim = Path(outside) / "victim"
    victim.write_text("mine")
    planted = ["Temp1.gd", "savedGames_Release1.json.tmp", "savedGames_ReleaseBackupFile1.gd.tmp",
               "preferences.json.tmp"]
    game("key Escape", 'click "Save Game"')
    for _ in range(2):
        for name in planted:
            (game.data / name).unlink(missing_ok=True)
            (game.data / name).symlink_to(victim)
        game('click "1/Save"', 'until 2.1 notext "Saving..."')
    assert victim.read_text() == "mine"
    for name in ("savedGames_Release1.gd", "savedGames_Release1.json", "savedGames_ReleaseBackupFile1.gd"):
        assert not (game.data / name).is_symlink() and (game.data / name).stat().st_size > 10_000, name
    game("key Escape", "key Escape")
    game.restart()
    game.enter_shop("Load Game", "1/Load", "Confirm")
    game("expect errors == 0")
