#!/usr/bin/env python3
"""Keeps the includes of src/ running one way, and each wrapped library inside the engine folder that wraps it.

The rooms lean on each other in one order: scenes -> art -> game -> engine. A file may include from its own room and
from the rooms after it, never from one before. A library that the engine wraps may be included only from inside its
folder, also by way of a header: a header there that includes the library must not itself be included from outside.
GLM, fmt, the JSON reader and the standard library may be included anywhere. The drawing code behind the renderer's
interface is included only from the renderer.
"""
import pathlib
import re
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent / "src"
ROOMS = ["scenes", "art", "game", "engine"]

# The first part of a library's include path, and the engine folder that wraps the library.
WRAPPED = {
    "SDL.h": "engine/platform",
    "SDL_image.h": "engine/render",
    "GLES3": "engine/render",
    "AL": "engine/audio",
    "ft2build.h": "engine/text",
    "hb.h": "engine/text",
    "fribidi.h": "engine/text",
    "fontconfig": "engine/text",
    "btBulletDynamicsCommon.h": "engine/physics",
    "BulletCollision": "engine/physics",
    "recastnavigation": "engine/nav",
    "curl": "engine/net",
    "libavformat": "engine/video",
    "libavcodec": "engine/video",
    "libswscale": "engine/video",
    "CLI": "engine/platform",
}
# Folders whose headers only the folder around them may include.
INNER = {"engine/render/gl": "engine/render"}
# Any other name with one of these beginnings is taken for a library that nobody has placed yet.
UNPLACED = re.compile(r"^(SDL|GL|EGL|X11|AL/|ft|hb|freetype|Bullet|bt|Recast|Detour|lib|curl|httplib|CLI)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def includes(path):
    return INCLUDE.findall(path.read_text())


def room(name):
    first = name.split("/")[0]
    return first if first in ROOMS else None


def inside(name, folder):
    return name == folder or name.startswith(folder + "/")


def main():
    files = {p.relative_to(SOURCE).as_posix(): p for p in SOURCE.rglob("*") if p.suffix in (".h", ".cpp")}
    faults = []
    # What each file includes, and which wrapped libraries it brings along, directly or through headers.
    direct = {name: includes(path) for name, path in files.items()}
    libraries = {}

    def brought(name, seen):
        if name in libraries:
            return libraries[name]
        found = set()
        for kind, target in direct.get(name, []):
            if kind == "<":
                first = target.split("/")[0]
                if first in WRAPPED:
                    found.add(first)
                elif UNPLACED.match(target):
                    faults.append(f"{name}: <{target}> is a library that no engine folder is known to wrap")
            elif target in files and target not in seen:
                found |= brought(target, seen | {target})
        libraries[name] = found
        return found

    for name in sorted(files):
        own = room(name)
        for kind, target in direct[name]:
            if kind != '"':
                continue
            if target not in files:
                faults.append(f'{name}: "{target}" is not a path under src/')
                continue
            for inner, outer in INNER.items():
                if inside(target, inner) and not inside(name, outer):
                    faults.append(f'{name}: only {outer} may include "{target}"')
            if own and ROOMS.index(room(target)) < ROOMS.index(own):
                faults.append(f'{name}: {own} must not include from {room(target)}: "{target}"')
        for library in sorted(brought(name, {name})):
            if not inside(name, WRAPPED[library]):
                faults.append(f"{name}: brings in <{library}>, which belongs inside {WRAPPED[library]}")

    for fault in dict.fromkeys(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
