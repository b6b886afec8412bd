"""A save that fails is told in words every time: the saving panel says so, and closing the window asks before it
leaves a game that could not be saved. Preferences that have to be reset are logged as an error."""

import resource
import shutil

from support.accounts import as_unknown_account, can_run_as_unknown_account
from support.driver import Game

NOT_SAVED = '"Your game was not saved."'
NOTICE = '"Could not save. The disk may be full or read-only."'
QUESTION = '"Leave without saving?"'

with Game(save="floor") as game:
    # A folder where a slot's file belongs refuses every save of that slot.
    (game.data / "savedGames_Release1.gd").mkdir()
    game.continue_game()
    game("key Escape", 'click "Save Game"', 'click "1/Save"')
    game(f"expect text {NOT_SAVED}", 'expect notext "Saving..."', f"expect text {NOTICE}", "wait 1.9",
         f"expect text {NOT_SAVED}", f"until 0.5 notext {NOT_SAVED}")
    # The next save takes that notice away as it starts, and says only what becomes of itself.
    game(f"expect text {NOTICE}", 'click "2/Save"', 'expect text "Saving..."', f"expect notext {NOTICE}",
         'until 2.1 notext "Saving..."', f"expect notext {NOTICE}", "key Escape", "key Escape")

    # With no free descriptor a good auto-save cannot be read, and is no damage: it stays, and the save fails.
    saves = {file.name: file.read_bytes() for file in game.data.iterdir() if file.is_file()}
    usual = resource.prlimit(game.process.pid, resource.RLIMIT_NOFILE)
    resource.prlimit(game.process.pid, resource.RLIMIT_NOFILE, (4, usual[1]))
    game("close", "wait 0.2", f"expect text {QUESTION}", f"expect text {NOTICE}")
    resource.prlimit(game.process.pid, resource.RLIMIT_NOFILE, usual)
    assert not (game.data / "Unreadable saves").exists()
    assert {file.name: file.read_bytes() for file in game.data.iterdir() if file.is_file()} == saves
    game('click "Cancel"', f"until 7 notext {NOTICE}")

    auto_save = game.data / "savedGames_Release0.gd"
    auto_save.unlink()
    auto_save.mkdir()
    for answer in ('click "Cancel"', "close"):
        game("close", "wait 0.2", f"expect text {QUESTION}", f"expect text {NOTICE}", "expect scene == Start")
        game.send(answer)
    assert game.process.wait(60) == 0

    (game.data / "preferences.json").write_text('{"Padding": "' + " " * (5 << 20) + '"}')
    game.start()
    game("until 30 scene == Title", "expect errors == 1", "quit")
    assert game.process.wait(60) == 0

# A data folder whose files' full names pass the system's limit: the slot files fit, their backups do not.
with Game(save="floor") as game:
    game.quit()
    deep = game.data
    while len(str(deep)) < 4065:
        deep /= "d" * min(200, 4065 - len(str(deep)) - 1)
    deep.mkdir(parents=True)
    for name in ("savedGames_Release0.gd", "savedGames_Release0.json"):
        shutil.copy(game.data / name, deep / name)
    game.options[1] = deep
    game.start()
    game.continue_game()
    game("key Escape", 'click "Save Game"', 'click "1/Save"', f"expect text {NOT_SAVED}", f"expect text {NOTICE}",
         f"until 2.5 notext {NOT_SAVED}", "key Escape", 'click "Main Menu"', f"expect text {QUESTION}",
         'click "Cancel"', "key Escape")
    for answer in ('click "Cancel"', "close"):
        game("close", "wait 0.2", f"expect text {QUESTION}", f"expect text {NOTICE}", "expect scene == Start")
        game.send(answer)
    assert game.process.wait(60) == 0

# The data folder's permissions taken away while the game runs, from an account that they hold back.
if can_run_as_unknown_account():
    with Game(save="floor", account=as_unknown_account) as game:
        game.continue_game()
        game.data.chmod(0o600)
        try:
            game("key Escape", 'click "Save Game"', 'click "1/Save"', f"expect text {NOT_SAVED}",
                 f"expect text {NOTICE}", f"until 2.5 notext {NOT_SAVED}", "key Escape", 'click "Main Menu"',
                 f"expect text {QUESTION}", 'click "Cancel"', "key Escape")
            for answer in ('click "Cancel"', "close"):
                game("close", "wait 0.2", f"expect text {QUESTION}", f"expect text {NOTICE}", "expect scene == Start")
                game.send(answer)
            assert game.process.wait(60) == 0
        finally:
            game.data.chmod(0o700)
else:
    print("No user namespace can be had here, so a folder closed while the game runs is not tried.")
