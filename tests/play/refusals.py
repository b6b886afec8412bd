"""What keeps the game from starting is told in one sentence and a non-zero status, never by a crash."""

import os
import shutil
import socket
import subprocess
import tempfile
from pathlib import Path

from support.accounts import as_unknown_account, can_run_as_unknown_account
from support.driver import BUILD, x_display

NO_DISPLAY = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
NO_GL = {**NO_DISPLAY, "__EGL_VENDOR_LIBRARY_FILENAMES": "/nonexistent", "SDL_VIDEODRIVER": "x11"}


def expect_lock(folder, game, drive, lift=lambda: None, account=lambda command: command):
    """One data folder, one game: a second copy would write the same slots. Nothing done to the folder's files while the
    first runs (`lift`) lets a second in, and a killed game leaves no lock behind."""
    shared = ["--data-dir", folder]
    first = subprocess.Popen(account([drive, *shared]), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True)
    print("wait 0", file=first.stdin, flush=True)
    assert first.stdout.readline()
    lift()
    for command in (game, drive):
        run = subprocess.run(account([command, *shared]), env=NO_DISPLAY, text=True, input="quit\n", stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=120)
        assert run.returncode == 1 and "already running" in run.stdout.splitlines()[-1], (command, run.stdout)
    first.kill()
    first.wait()
    run = subprocess.run(account([drive, *shared]), text=True, input="quit\n", capture_output=True, timeout=120)
    assert run.returncode == 0, run.stderr[-2000:]


def files_under(folder):
    return sorted((path, path.stat().st_mtime_ns) for path in folder.rglob("*"))


with x_display("-extension", "GLX") as display, tempfile.TemporaryDirectory() as folder:
    NO_GL["DISPLAY"] = display
    folder = Path(folder)
    game, drive = BUILD.resolve() / "foil-and-till", BUILD.resolve() / "drive"
    shutil.copytree(Path(__file__).resolve().parents[2] / "assets", folder / "assets")
    (folder / "assets/locale/en.txt").unlink()
    without_terms = shutil.copy(drive, folder)
    deep = folder / "deep.json"
    deep.write_text('{"a":' * 100_000 + "1" + "}" * 100_000)
    large = folder / "large.json"
    with large.open("wb") as file:
        file.truncate(200 << 20)

    for command, environment, words in [
        ([game], NO_DISPLAY, "no display"),
        ([game], NO_GL, "OpenGL ES 3.0"),
        ([game, "--fly"], NO_DISPLAY, "--fly"),
        ([game, "--size", "wide"], NO_DISPLAY, "1280x720"),
        ([game, "--config", folder / "absent.json"], NO_DISPLAY, "absent.json"),
        ([game, "--config", deep], NO_DISPLAY, "nests deeper"),
        ([drive, "--config", deep], NO_DISPLAY, "nests deeper"),
        ([game, "--config", large], NO_DISPLAY, "larger than 1 MB"),
        ([drive, "--config", large], NO_DISPLAY, "larger than 1 MB"),
        ([drive, "--scene", "Moon"], NO_DISPLAY, "Moon"),
        ([without_terms, "--scene", "Title"], NO_DISPLAY, "en.txt"),
    ]:
        run = subprocess.run([*command, "--data-dir", folder / "data"], env=environment, text=True, input="",
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        assert run.returncode == 1 and words in run.stdout.splitlines()[-1], (command, run.returncode, run.stdout)

    expect_lock(folder / "shared", game, drive)
    expect_lock(folder / "lifted", game, drive, lift=lambda: (folder / "lifted/running.lock").unlink())
    # What stands where the lock file belongs switches no lock off: a link or a socket gives way to a file, and a
    # folder that holds something stays, as the data folder's own lock keeps the second copy out.
    (folder / "linked").mkdir()
    (folder / "linked/running.lock").symlink_to(folder / "elsewhere")
    expect_lock(folder / "linked", game, drive)
    assert not (folder / "elsewhere").exists() and (folder / "linked/running.lock").is_file()
    (folder / "socket").mkdir()
    with socket.socket(socket.AF_UNIX) as listener:
        listener.bind(str(folder / "socket/running.lock"))
        expect_lock(folder / "socket", game, drive)
    assert (folder / "socket/running.lock").is_file()
    (folder / "filled/running.lock").mkdir(parents=True)
    (folder / "filled/running.lock/kept").write_text("kept")
    expect_lock(folder / "filled", game, drive)
    assert (folder / "filled/running.lock/kept").read_text() == "kept"
    # A folder whose lock file's name would pass the system's limit on a path.
    deep = folder / "deep"
    while len(str(deep)) < 4090 - 250:
        deep /= "d" * 200
    deep /= "d" * (4089 - len(str(deep)))
    expect_lock(deep, game, drive)

    # A filesystem that keeps no locks is told of in one line, and the game plays on. A sanitized game would want its
    # own library loaded before the one that takes the locks away; the order does not matter to either.
    lockless = {**NO_DISPLAY, "LD_PRELOAD": str(BUILD.resolve() / "no-locks.so"),
                "ASAN_OPTIONS": ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0")))}
    run = subprocess.run([drive, "--data-dir", folder / "lockless"], env=lockless, text=True, input="wait 1\nquit\n",
                         capture_output=True, timeout=120)
    told = [line for line in run.stderr.splitlines() if "second copy" in line]
    assert run.returncode == 0 and len(told) == 1 and str(folder / "lockless") in told[0], run.stderr[-2000:]

    # Where no folder can be made for the saves, nothing is written and the game does not begin.
    regular = folder / "regular"
    regular.write_text("a file")
    written = folder / "written"
    written.mkdir()
    homeward = {name: value for name, value in NO_DISPLAY.items() if not name.startswith("XDG_")}
    for options, environment, data in [
        ([], {**homeward, "HOME": regular}, regular / ".local/share/foil-and-till"),
        ([], {**homeward, "XDG_DATA_HOME": regular}, regular / "foil-and-till"),
        ([], {**homeward, "XDG_DATA_HOME": regular / "under"}, regular / "under/foil-and-till"),
        ([], {**homeward, "XDG_DATA_HOME": "/proc/self"}, "/proc/self/foil-and-till"),
        ([], {**homeward, "HOME": "/proc/self"}, "/proc/self/.local/share/foil-and-till"),
        (["--data-dir", regular], NO_DISPLAY, regular),
    ]:
        for command in (game, drive):
            before = files_under(folder)
            run = subprocess.run([command, *options], env=environment, cwd=written, text=True, input="quit\n",
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            lines = run.stdout.splitlines()
            assert run.returncode == 1 and lines == [f"The data folder {data} cannot be made or is no folder, so there "
                                                     "is nowhere to keep the saves; start the game with --data-dir and "
                                                     "a folder that can hold them."], (command, environment, run.stdout)
            assert files_under(folder) == before and regular.read_text() == "a file", (command, environment)

    # Without a home the saves would follow the folder that the game was started from, and be lost started elsewhere.
    started_here = folder / "started here"
    started_here.mkdir()
    homeless = {name: value for name, value in NO_DISPLAY.items() if name != "HOME"}
    if not can_run_as_unknown_account():
        print("No user namespace can be had here, so the unit test of the folders alone holds the rule.")
    else:
        # With a data folder of its own, no home is needed.
        xdg = folder / "xdg"
        run = subprocess.run(as_unknown_account([drive]), env={**homeless, "XDG_DATA_HOME": xdg}, cwd=started_here,
                             text=True, input="wait 1\nquit\n", capture_output=True, timeout=120)
        assert run.returncode == 0 and (xdg / "foil-and-till/preferences.json").is_file(), run.stderr[-2000:]
        # A data folder that cannot be written to still plays, and its own lock keeps a second copy out.
        read_only = folder / "read-only"
        read_only.mkdir(mode=0o555)
        expect_lock(read_only, game, drive, account=as_unknown_account)
        assert not list(started_here.iterdir())
        # One that it may write but not read cannot be locked itself, and its lock file alone can be lifted: the game
        # says so in one line, and plays on.
        closed = folder / "closed"
        closed.mkdir(mode=0o300)
        run = subprocess.run(as_unknown_account([drive, "--data-dir", closed]), env=NO_DISPLAY, text=True,
                             input="wait 1\nquit\n", capture_output=True, timeout=120)
        told = [line for line in run.stderr.splitlines() if "second copy" in line]
        assert run.returncode == 0 and len(told) == 1 and str(closed) in told[0], run.stderr[-2000:]
        for environment in (homeless, {**homeless, "HOME": "", "XDG_DATA_HOME": "relative"}):
            run = subprocess.run(as_unknown_account([drive]), env=environment, cwd=started_here, text=True,
                                 input="quit\n", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            lines = run.stdout.splitlines()
            assert run.returncode == 1 and lines == [lines[-1]] and "No home folder" in lines[-1], run.stdout
            assert not list(started_here.iterdir())
