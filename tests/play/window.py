"""The real program in a real window shows what the driver shows, walks from the street to the shop's back wall, leaves
the laptop by its close button without turning the view, looks about with the mouse however far it goes, survives a
resize, and saves when it is told to end."""

import os
import subprocess
import tempfile
import time
from pathlib import Path

from support.driver import BUILD, Game, x_display
from support.pictures import likeness, read_png, read_xwd

WIDTH, HEIGHT = 640, 360
OPTIONS = ["--size", f"{WIDTH}x{HEIGHT}", "--scene", "Title"]
SAME = 0.85
PATIENCE = 240
TURN_STEP = 120
TURN_PATIENCE = 20
SETTLE = 3


def rehearse(game):
    """The views to expect, and where to click."""
    def view():
        game(f"shot {game.data}/view.png")
        return read_png(game.data / "view.png")

    game("until 10 ready == true")
    x, y, width, height = next(item["rect"] for item in game("ui")["items"] if item["text"] == "Continue")
    game.continue_game()
    street = view()
    game("key W down", "wait 10", "expect position.z > 11", "expect position.z < 12", "key W up")
    wall = view()
    game("key Tab", "until 2 uiMode == true", "wait 1.5")
    close = centre(next(item["rect"] for item in game("ui")["items"] if item["name"] == "Close laptop"))
    return centre((x, y, width, height)), street, wall, (view(), close)


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


def wait_for(what, condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not condition():
        assert time.monotonic() < deadline, f"never saw {what}"
        time.sleep(0.3)


def keep_turning(data, xdotool):
    """However far the mouse goes, also where only the pointer's place is told, as on a remote desktop: each move to the
    same spot right of the middle turns the view again, as the look takes the pointer back to the middle."""
    for _ in range(3 * WIDTH // TURN_STEP):
        before = read_xwd(data / "Xvfb_screen0")
        xdotool("mousemove", WIDTH // 2 + TURN_STEP, HEIGHT // 2)
        deadline = time.monotonic() + TURN_PATIENCE
        while likeness(read_xwd(data / "Xvfb_screen0"), before) > SAME:
            assert time.monotonic() < deadline, "the view stopped turning"
            time.sleep(0.1)


def play(data, button, street, wall, laptop):
    def xdotool(*words):
        return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True).stdout

    def shows(picture):
        return likeness(read_xwd(data / "Xvfb_screen0"), picture) > SAME

    def after(*words):
        xdotool(*words)
        return True

    program = subprocess.Popen([BUILD / "foil-and-till", "--data-dir", data, "--seed", "1", *OPTIONS])
    try:
        wait_for("the title", lambda: len(set(read_xwd(data / "Xvfb_screen0"))) > 100)
        window = xdotool("search", "--name", "Foil & Till").split()[0]
        xdotool("windowfocus", window, "mousemove", *button)
        wait_for("the street", lambda: after("click", 1) and shows(street))
        xdotool("keydown", "w")
        wait_for("the back wall", lambda: shows(wall))
        xdotool("keyup", "w")
        # The pointer, free on the laptop, comes back to the middle when it is captured again, and that is no look.
        laptop_view, close = laptop
        xdotool("key", "Tab")
        wait_for("the laptop", lambda: shows(laptop_view), TURN_PATIENCE)
        xdotool("mousemove", *close, "click", 1)
        wait_for("the laptop closed", lambda: shows(wall), TURN_PATIENCE)
        time.sleep(SETTLE)
        assert shows(wall), "leaving the laptop turned the view"
        wait_for("the view turn", lambda: after("mousemove_relative", 100, 0) and not shows(wall))
        keep_turning(data, xdotool)
        xdotool("windowsize", window, 800, 600)

        save = data / "savedGames_Release0.gd"
        before = save.read_bytes()
        program.terminate()
        assert program.wait(PATIENCE) == 0
        assert save.read_bytes() != before, "the game did not save"
    finally:
        program.kill()


with Game(save="floor", options=OPTIONS) as game:
    expected = rehearse(game)

with tempfile.TemporaryDirectory() as folder:
    subprocess.run([BUILD / "make-save", "floor", folder], check=True)
    with x_display("-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder) as display:
        os.environ.update(DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="none")
        play(Path(folder), *expected)
