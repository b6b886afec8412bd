#!/usr/bin/env python3
"""Keeps docs/ARCHITECTURE.md's table of where a rule lives true: every file that it names is there, and every name
given after a file is written in that file, a function's with its opening bracket."""
import pathlib
import re
import sys

PROJECT = pathlib.Path(__file__).resolve().parent.parent
SECTION = "## Where a rule lives"
FILE = re.compile(r"^[\w/]+\.(cpp|h)$")
CONSTANT = re.compile(r"^k[A-Z]\w*$")


def rows(text):
    start = text.find(SECTION)
    if start < 0:
        return []
    lines = text[start:].splitlines()[1:]
    lines = lines[: next((i for i, line in enumerate(lines) if line.startswith("## ")), len(lines))]
    return [line.split("|")[1:-1] for line in lines if line.startswith("| ") and not line.startswith("| rule |")]


def faults_of(rule, where):
    faults, source, text = [], None, ""
    for token in re.findall(r"`([^`]+)`", where):
        if FILE.match(token):
            source = PROJECT / "src" / token
            if not source.is_file():
                faults.append(f"{rule}: there is no src/{token}")
            text = source.read_text() if source.is_file() else None
            continue
        if source is None:
            faults.append(f"{rule}: `{token}` follows no file")
            continue
        if text is None:
            continue
        pattern = re.escape(token) + (r"\b" if CONSTANT.match(token) else r"\s*\(")
        if not re.search(r"(?<![\w:])" + pattern, text):
            faults.append(f"{rule}: `{token}` is not in {source.relative_to(PROJECT)}")
    return faults


def main():
    table = rows((PROJECT / "docs" / "ARCHITECTURE.md").read_text())
    faults = [] if table else [f'docs/ARCHITECTURE.md has no table under "{SECTION}"']
    for rule, where in table:
        faults += faults_of(rule.split(":")[0].strip(), where)
    print("\n".join(faults) or f"{len(table)} rules, each where the table says")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
