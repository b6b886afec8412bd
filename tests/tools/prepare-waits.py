"""tools/prepare waits while another program holds the package manager's lock, and says so, rather than stopping at
the first refusal; any other refusal still stops it."""

import os
import subprocess
import tempfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

FAKES = {
    # Every package is missing, so that prepare installs.
    "dpkg-query": "echo not-installed",
    # The first call finds the lock held, as while automatic updates run; the rest are let through and counted.
    "apt-get": """
if [ ! -e "$FAKE_STATE/held" ]; then touch "$FAKE_STATE/held"; echo "$REFUSAL" >&2; exit 100; fi
echo "$*" >> "$FAKE_STATE/calls"
""",
    "sudo": 'exec "$@"',
}


def prepare(refusal):
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        for name, body in FAKES.items():
            (folder / name).write_text(f"#!/bin/sh\n{body}\n")
            (folder / name).chmod(0o755)
        (folder / "build").mkdir()
        (folder / "build" / "build.ninja").touch()
        environment = {**os.environ, "PATH": f"{folder}:{os.environ['PATH']}", "FAKE_STATE": str(folder),
                       "REFUSAL": refusal}
        run = subprocess.run([PROJECT / "tools" / "prepare", folder / "build"], env=environment, capture_output=True,
                             text=True, timeout=60)
        calls = (folder / "calls").read_text().splitlines() if (folder / "calls").exists() else []
        return run, calls


run, calls = prepare("E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1 (unattended-upgr)")
assert run.returncode == 0, run.stderr
assert "waiting for it" in run.stdout, run.stdout
assert [call.split()[0] for call in calls] == ["update", "install"], calls

run, calls = prepare("E: Unable to locate package no-such-package")
assert run.returncode != 0 and "Unable to locate package" in run.stderr, run
assert "waiting" not in run.stdout and calls == [], (run.stdout, calls)
