"""A save that fails is told in words every time: the saving panel says so, and closing the window asks before it
leaves a game that could not be saved. Preferences that have to be reset are logged as an error."""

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
         f"expect text {NOT_SAVED}", f"until 0.5 notext {NOT_SAVED}", "key Escape", "key Escape")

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
