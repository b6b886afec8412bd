"""Runs a program as another account than the caller's, where the machine allows it."""

import pwd
import subprocess


def unknown_account():
    for uid in range(54321, 65000):
        try:
            pwd.getpwuid(uid)
        except KeyError:
            return uid


def as_unknown_account(command):
    """Runs in a user namespace of its own, as an account that the user database does not know, with the same access
    to files as the caller: the caller's files are its own, and no privilege lets it past their permissions."""
    uid = str(unknown_account())
    return ["unshare", "--user", "--map-user", uid, "--map-group", uid, *command]


def can_run_as_unknown_account():
    return subprocess.run(as_unknown_account(["true"]), capture_output=True).returncode == 0
