"""Talks to build/drive, for play tests that have to decide as they go."""

import json
import os
import shutil
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(os.environ.get("BUILD_DIR", Path(__file__).resolve().parents[3] / "build"))

INPUT_COMMANDS = {"key", "mouse", "pad", "touch", "type", "click", "tap", "select"}


class Failure(AssertionError):
    pass


@contextmanager
def x_display(*arguments):
    """`with x_display() as display:` runs an X server of its own and gives its display's name. The server picks a free
    display itself, so that tests running side by side never race for one."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", *arguments], stdout=subprocess.PIPE, text=True)
    try:
        yield ":" + server.stdout.readline().strip()
    finally:
        server.terminate()
        server.wait()


class Game:
    """One run of the game: `with Game(save="floor") as game: game.continue_game(); game("key Tab")`."""

    def __init__(self, save=None, seed=1, options=(), account=lambda command: command):
        self.data = Path(tempfile.mkdtemp(prefix="foil-and-till-"))
        self.options = ["--data-dir", self.data, "--seed", str(seed), *options]
        self.account = account
        if save:
            subprocess.run([BUILD / "make-save", save, self.data], check=True)
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            self.account([BUILD / "drive", *self.options]), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def quit(self, errors=()):
        """As closing the window. No error may have been logged but those that are given."""
        self(f"expect errors == {len(errors)}")
        assert self["errorLog"] == list(errors), self["errorLog"]
        self("quit")
        self.process.communicate()
        assert self.process.returncode == 0, f"the game ended with status {self.process.returncode}"

    def restart(self):
        self.quit()
        self.start()

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        try:
            if not failure and self.process.poll() is None:
                self.quit()
        finally:
            self.process.kill()
            shutil.rmtree(self.data)

    def attempt(self, command):
        """The answer, whether the command succeeded or not. Like a player, it waits for the advert panel to go."""
        if command.split()[0] in INPUT_COMMANDS:
            self.wait_out_break()
        return self.send(command)

    def wait_out_break(self):
        self.send("until 5 advertPanel == false")

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"{command}: the game ended with status {self.process.wait()}")
        return json.loads(line)

    def __call__(self, *commands):
        """Runs commands that must succeed, and gives the last answer."""
        for command in commands:
            answer = self.attempt(command)
            if not answer["ok"]:
                logged = "".join(f"\n  logged: {line}" for line in answer.get("logged", ()))
                raise Failure(f"{command}: {answer['error']}{logged}")
        return answer

    def __getitem__(self, path):
        """A value of the state: game["money"], game["customers.count"]."""
        return self(f"get {path}")["value"]

    def find(self, class_name):
        return self(f"find {class_name}")["nodes"]

    def texts(self):
        return [item["text"] for item in self("ui")["items"] if item["text"]]

    def sounds(self):
        return self("sounds")["clips"]

    def enter_shop(self, *buttons):
        """Clicks the buttons on the title screen in turn, the last of which starts the shop."""
        self("until 30 scene == Title", "until 10 ready == true", *[f'click "{button}"' for button in buttons])
        self("until 30 scene == Start", "until 10 ready == true")

    def new_game(self):
        self.enter_shop("New Game")

    def continue_game(self):
        self.enter_shop("Continue")
