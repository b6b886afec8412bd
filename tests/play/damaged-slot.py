"""Continue falls back from the slot file to its JSON copy, then to the backup, then to a new game. A slot that no copy
can be read from is not lost to that new game, nor to a save into it: its files are kept aside, and the player is told
where."""

import json
import os

from support.driver import Game

NOTICE = "Your save could not be read, so a new game begins; its files are kept in"
SAVED_OVER = "The save that was in this slot could not be read; its files are kept in"
SHOTS = os.environ.get("SHOTS")  # a folder for the screenshots of the notice


def truncate(*files):
    for file in files:
        file.write_bytes(file.read_bytes()[:700])


def continue_and_expect(game, money, loaded_save):
    game.start()
    game.continue_game()
    assert (game["money"], game["loadedSave"], game["loadingError"]) == (money, loaded_save, False)
    game.quit()


def edited_copy(**fields):
    return json.dumps(json.loads(pristine[copy.name]) | fields).encode()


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

    pristine = {file.name: file.read_bytes() for file in (slot, copy)}
    # Each way of losing every copy: damaged all over, or only a copy that is read whole or not at all. Each device
    # gets past the notice.
    kept = game.data / "Unreadable saves"
    for damage, answer in [
        ({slot.name: pristine[slot.name][:700], copy.name: pristine[copy.name][:700],
          backup.name: pristine[slot.name][:800]}, ['click "New Game"']),
        ({copy.name: edited_copy(m_PlayerName=7)}, ["pad plug", "wait 0.2", "pad a", "pad unplug"]),
        ({copy.name: edited_copy(m_PlayerName=json.loads("[" * 40 + "]" * 40))}, ['tap "New Game"']),
        ({copy.name: edited_copy(m_HoldItemTypeList=[0] * 70_000)}, ['click "New Game"']),
    ]:
        for file in (slot, copy, backup):
            file.unlink(missing_ok=True)
            if file.name in damage:
                file.write_bytes(damage[file.name])
        before = set(kept.iterdir()) if kept.exists() else set()
        game.start()
        game("until 30 scene == Title", "until 10 ready == true", 'click "Continue"', "until 30 scene == Start",
             f'until 10 text "{NOTICE}"', "wait 2", "expect ready == false")
        folder, = set(kept.iterdir()) - before
        assert f"{NOTICE} {folder}." in game.texts(), game.texts()
        game(*answer, "until 10 ready == true")
        assert (game["money"], game["loadedSave"], game["loadingError"]) == (1000, False, False)
        game.quit()
        assert {file.name: file.read_bytes() for file in folder.iterdir()} == damage
    continue_and_expect(game, 1000, True)

    # A new game from the title would take the place of an auto-save that no slot can keep.
    truncate(*[file for file in (slot, copy, backup) if file.exists()])
    damage = {file.name: file.read_bytes() for file in (slot, copy, backup) if file.exists()}
    before = set(kept.iterdir())
    game.start()
    game("until 30 scene == Title", "until 10 ready == true", 'click "New Game"', 'click "Confirm"',
         f'until 5 text "{NOTICE}"', "expect scene == Title")
    folder, = set(kept.iterdir()) - before
    game('click "Unreadable save/New Game"', "until 30 scene == Start", "until 10 ready == true")
    assert (game["money"], game["loadedSave"]) == (1000, False)
    game.quit()
    assert {file.name: file.read_bytes() for file in folder.iterdir()} == damage

    # A slot with only its backup left still holds a save: Continue loads it, and New Game asks before it replaces it.
    continue_and_expect(game, 1000, True)
    assert backup.exists()
    slot.unlink()
    copy.unlink()
    continue_and_expect(game, 1000, True)
    slot.unlink()
    copy.unlink()
    game.start()
    game("until 30 scene == Title", "until 10 ready == true", 'click "New Game"',
         'expect text "Your auto-save will be kept in the first free save slot."', 'click "Confirm"')
    game("until 30 scene == Start", "until 10 ready == true")
    assert not game["loadedSave"]
    game.quit()
    game.start()
    game.enter_shop("Load Game", "1/Load", "Confirm")
    assert game["loadedSave"]
    game.quit()

    # A manual slot that no copy reads from says so in the list, and saving over it says where its files went.
    damage = {name: source.read_bytes()[:700] for name, source in [
        ("savedGames_Release1.gd", slot), ("savedGames_Release1.json", copy),
        ("savedGames_ReleaseBackupFile1.gd", slot)]}
    for name, bytes in damage.items():
        (game.data / name).write_bytes(bytes)
    before = set(kept.iterdir())
    game.start()
    game("until 30 scene == Title", "until 10 ready == true", 'click "Load Game"', 'expect text "Unreadable save"')
    assert not game.attempt('click "1/Load"')["ok"]
    game("key Escape")
    game.continue_game()
    game("key Escape", 'click "Save Game"', 'expect text "Unreadable save"', 'click "1/Save"',
         f'until 5 text "{SAVED_OVER}"')
    folder, = set(kept.iterdir()) - before
    assert f"{SAVED_OVER} {folder}." in game.texts(), game.texts()
    game('click "Got it"', f'expect notext "{SAVED_OVER}"', 'until 2.1 notext "Saving..."',
         'expect notext "Unreadable save"')
    assert {file.name: file.read_bytes() for file in folder.iterdir()} == damage
    game("key Escape", "key Escape", "expect pointerCaptured == true")
    game.quit()

# However long the data folder's path, the notice says where the files went and keeps its button on the screen.
with Game() as game:
    game.quit()
    folder = game.data
    while len(str(folder)) < 1500:
        folder /= "saves" * 40
    folder.mkdir(parents=True)
    for size in ("1280x720", "1024x768"):
        for name in ("savedGames_Release0.gd", "savedGames_Release0.json"):
            (folder / name).write_bytes(b"no save " * 100)
        game.options = ["--data-dir", folder, "--seed", "1", "--size", size]
        game.start()
        game("until 30 scene == Title", "until 10 ready == true", 'click "Continue"', "until 30 scene == Start",
             f'until 10 text "{NOTICE}"')
        width, height = map(int, size.split("x"))
        items = game("ui")["items"]
        shown = [item["rect"] for item in items if item["text"] == "New Game"]
        assert shown, "the button is off the screen"
        x, y, w, h = shown[0]
        assert 0 <= x and x + w <= width and 0 <= y and y + h <= height, (x, y, w, h)
        shown, = [item for item in items if item["text"].startswith(NOTICE)]
        assert "…" in shown["text"], shown["text"]
        if SHOTS:
            game(f"shot {SHOTS}/unreadable-{size}.png")
        game('click "New Game"', "until 10 ready == true")
        game.quit()
