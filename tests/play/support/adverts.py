"""A server on loopback for the advert kit's documents, pictures and videos, and the game's settings for it."""

import json
import struct
import subprocess
import tempfile
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

from .driver import BUILD, Failure

SLOTS = ("topBanner", "smartBanner", "icon", "native", "interstitial", "appOpen", "levelCard")


class Server:
    """`server.files["/path"]` is bytes, something to send as JSON, or a function that is given the connection."""

    def __init__(self):
        self.files = {}
        self.requests = []
        self.closing = threading.Event()
        self.folder = tempfile.TemporaryDirectory(prefix="foil-and-till-server-")
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests.append(self.path)
                try:
                    server.answer(self, server.files.get(self.path.split("?")[0]))
                except ConnectionError:
                    pass  # The game hangs up on what is too large.

            def log_message(self, *_):
                pass

        self.http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.http.server_port}"
        threading.Thread(target=self.http.serve_forever, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.closing.set()
        self.http.shutdown()
        self.folder.cleanup()

    @staticmethod
    def answer(connection, content):
        if content is None:
            return connection.send_error(404)
        connection.send_response(200)
        connection.end_headers()
        if callable(content):
            return content(connection)
        connection.wfile.write(content if isinstance(content, bytes) else json.dumps(content).encode())

    def options(self, ads=(), **sections):
        """The driver's options for a game that asks this server for its configuration."""
        file = Path(self.folder.name) / "deployment.json"
        ads = {"configurationUrl": f"{self.url}/config?token=hush", "testAdverts": True, **dict(ads)}
        file.write_text(json.dumps({"ads": ads, **sections}))
        return ["--config", str(file)]

    def configure(self, **members):
        self.files["/config"] = {"Android": [members]}

    def offer(self, path, apps):
        """`apps` gives each id its file. Returns the descriptor's address."""
        entries = []
        for number, (app, content) in enumerate(apps.items()):
            self.files[f"{path}/{number}"] = content
            entries.append({"AppTitle": f"Game {app}", "IconUrl": f"{self.url}{path}/{number}", "Id": app})
        self.files[path] = {"AppsList-Android": entries}
        return self.url + path

    def video(self):
        file = Path(self.folder.name) / "video.mp4"
        subprocess.run([BUILD / "make-video", file], check=True)
        return file.read_bytes()


def picture(color, width=320, height=180):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    pixels = zlib.compress((b"\0" + bytes(color) * width) * height)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def await_outside(game, condition):
    """For what a server or a thread has to deliver: the driver's own frames go by much too fast for that."""
    for _ in range(3000):
        if condition() if callable(condition) else game.attempt(f"expect {condition}")["ok"]:
            return
        time.sleep(0.02)
        game("wait 0.01")
    raise Failure(f"it never came to {condition}")


def events(game):
    return [json.loads(line) for line in (game.data / "analytics.jsonl").read_text().splitlines()]


def count(game, name):
    return events(game).count({"event": name})


def set_preferences(game, **values):
    """Starts the game again with them."""
    game.quit()
    file = game.data / "preferences.json"
    stored = json.loads(file.read_text()) if file.exists() else {}
    file.write_text(json.dumps({**stored, **values}))
    game.start()
