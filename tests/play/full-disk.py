"""A save that the disk refuses is never shown as a success: the game says so, goes on, and the old files stay whole."""

import contextlib
import os
import resource
import subprocess

from support import till
from support.driver import Game

NOTICE = '"Could not save. The disk may be full or read-only."'
QUESTION = '"Leave without saving?"'


def limit_file_size(game, size):
    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


@contextlib.contextmanager
def read_only(folder):
    """As a disk mounted read-only. The owner of a folder may write to it whatever its mode says, when that is root."""
    if os.geteuid():
        folder.chmod(0o555)
        try:
            yield
        finally:
            folder.chmod(0o755)
        return
    subprocess.run(["mount", "--bind", folder, folder], check=True)
    try:
        subprocess.run(["mount", "-o", "remount,bind,ro", folder], check=True)
        yield
    finally:
        subprocess.run(["umount", folder], check=True)


def save_files(game):
    return {file.name: file.read_bytes() for file in game.data.iterdir() if ".gd" in file.name or "Release" in file.name}


def expect_failure(game):
    game(f"expect text {NOTICE}", 'expect notext "Saving..."', f"until 7 notext {NOTICE}")
    assert save_files(game) == kept


with Game(save="floor") as game:
    game.continue_game()
    game("key Escape", 'click "Save Game"', 'click "1/Save"', 'until 2.1 notext "Saving..."', f"expect notext {NOTICE}")
    kept = save_files(game)

    # Room for the file but not for its JSON copy, none for the first byte, and then none for the rest of the file.
    file, copy = (len(kept[f"savedGames_Release1{extension}"]) for extension in (".gd", ".json"))
    assert file < copy
    for size, slot in (((file + copy) // 2, 1), (0, 2), (100_000, 1)):
        limit_file_size(game, size)
        game(f'click "{slot}/Save"')
        expect_failure(game)
    with read_only(game.data):
        game('click "3/Save"')
        expect_failure(game)
    game("key Escape")

    for button in ("Main Menu", "Quit"):
        game(f'click "{button}"', f"expect text {QUESTION}")
        expect_failure(game)
        game("key Escape", f"expect notext {QUESTION}", "expect timeScale == 0.01")
    game("key Escape")

    till.open_shop(game)
    game(f"until 800 clock >= {till.CLOSING_TIME}", "wait 0.1", "key Return", "wait 0.1")
    if not game["reportShown"]:
        game('click "End the day"')
    expect_failure(game)
    game('until 10 text "Next day"')
    till.start_next_day(game)

    # A new game must not take the auto-save's place while that cannot be set aside.
    game("key Escape", 'click "Main Menu"', 'click "Confirm"', "until 15 scene == Title", "until 3 ready == true")
    game('click "New Game"', 'click "Confirm"')
    expect_failure(game)
    game("wait 5", "expect scene == Title", 'click "Cancel"')

    game.continue_game()
    limit_file_size(game, resource.RLIM_INFINITY)
    game("key Escape", "expect errors == 10", 'click "Quit"')
    assert game.process.wait() == 0
    assert save_files(game)["savedGames_ReleaseBackupFile0.gd"] != kept["savedGames_Release0.gd"]
