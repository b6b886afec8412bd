"""What keeps the game from starting is told in one sentence and a non-zero status, never by a crash."""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from support.driver import BUILD, x_display

NO_DISPLAY = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
NO_GL = {**NO_DISPLAY, "__EGL_VENDOR_LIBRARY_FILENAMES": "/nonexistent", "SDL_VIDEODRIVER": "x11"}

with x_display("-extension", "GLX") as display, tempfile.TemporaryDirectory() as folder:
    NO_GL["DISPLAY"] = display
    folder = Path(folder)
    game, drive = BUILD / "foil-and-till", BUILD / "drive"
    shutil.copytree(Path(__file__).resolve().parents[2] / "assets", folder / "assets")
    (folder / "assets/locale/en.txt").unlink()
    without_terms = shutil.copy(drive, folder)
    deep = folder / "deep.json"
    deep.write_text('{"a":' * 100_000 + "1" + "}" * 100_000)

    for command, environment, words in [
        ([game], NO_DISPLAY, "no display"),
        ([game], NO_GL, "OpenGL ES 3.0"),
        ([game, "--fly"], NO_DISPLAY, "--fly"),
        ([game, "--size", "wide"], NO_DISPLAY, "1280x720"),
        ([game, "--config", folder / "absent.json"], NO_DISPLAY, "absent.json"),
        ([game, "--config", deep], NO_DISPLAY, "nests deeper"),
        ([drive, "--config", deep], NO_DISPLAY, "nests deeper"),
        ([drive, "--scene", "Moon"], NO_DISPLAY, "Moon"),
        ([without_terms, "--scene", "Title"], NO_DISPLAY, "en.txt"),
    ]:
        run = subprocess.run([*command, "--data-dir", folder / "data"], env=environment, text=True, input="",
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        assert run.returncode == 1 and words in run.stdout.splitlines()[-1], (command, run.returncode, run.stdout)

    # One data folder, one game: a second copy would write the same slots. A killed game leaves no lock behind.
    shared = ["--data-dir", folder / "shared"]
    first = subprocess.Popen([drive, *shared], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    print("wait 0", file=first.stdin, flush=True)
    assert first.stdout.readline()
    for command in (game, drive):
        run = subprocess.run([command, *shared], env=NO_DISPLAY, text=True, input="quit\n", stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=120)
        assert run.returncode == 1 and "already running" in run.stdout.splitlines()[-1], (command, run.stdout)
    first.kill()
    first.wait()
    run = subprocess.run([drive, *shared], text=True, input="quit\n", capture_output=True, timeout=120)
    assert run.returncode == 0, run.stderr[-2000:]
