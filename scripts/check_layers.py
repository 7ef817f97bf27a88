#!/usr/bin/env python3
"""Checks that the code's layers depend one way.

Every `#include "engine/..."`, `"game/..."` or `"app/..."` in engine/, game/ and app/ is read. A file
may include files of its own layer and of the layers below it; an include into a higher layer fails
the check.

The layers are listed lowest first in scripts/layers.txt, one a line:
    game/core                                a folder (with its sub-folders)
    navigation: game/ui/KelUIController*.cpp a name, then one or more folders or file patterns
        game/ui/KelUITopMenu.cpp                 an indented line: more of them for the layer above
A file belongs to the layer of the longest folder or pattern that matches it; a file that no line
matches fails the check, so that a new folder is given its place.

Usage: check_layers.py [--root DIR] [--layers FILE]
Exit status 0 when the layers hold, 1 when they do not, 2 when a file cannot be read.
"""
import argparse
import fnmatch
import os
import re
import sys

CHECKED_FOLDERS = ("engine", "game", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game|app)/[^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


class Layers:
    """The layers in their order, each a name and the folders or file patterns it holds."""

    def __init__(self, path):
        self.names = []
        self.patterns = []  # (pattern, rank)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                if raw[0].isspace():
                    if not self.names:
                        raise ValueError(f"{path}:{number}: an indented line continues a layer, but none came before")
                    self.patterns += [(p.rstrip("/"), len(self.names) - 1) for p in line.split()]
                    continue
                name, sep, rest = line.partition(":")
                patterns = rest.split() if sep else [name]
                name = name.strip()
                if not patterns or name in self.names:
                    raise ValueError(f"{path}:{number}: a layer needs a new name and at least one folder or pattern")
                rank = len(self.names)
                self.names.append(name)
                self.patterns += [(p.rstrip("/"), rank) for p in patterns]

    def rank_of(self, path):
        """The rank of the layer holding `path` (a path from the project's root), or None."""
        best = None
        for pattern, rank in self.patterns:
            if path.startswith(pattern + "/") or fnmatch.fnmatchcase(path, pattern):
                if best is None or len(pattern) > len(best[0]):
                    best = (pattern, rank)
        return None if best is None else best[1]


def source_files(root):
    for folder in CHECKED_FOLDERS:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def check(root, layers):
    """Returns the list of problems found, each one line of text."""
    problems = []
    for path, full in source_files(root):
        rank = layers.rank_of(path)
        if rank is None:
            problems.append(f"{path}: is in no layer of the layers file; give its folder a place there")
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                included_rank = layers.rank_of(included)
                if included_rank is None or included_rank <= rank:
                    continue
                problems.append(f"{path}:{number}: {layers.names[rank]} includes {included} of "
                                f"{layers.names[included_rank]}, a higher layer")
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks that the code's layers depend one way.")
    parser.add_argument("--root", default=os.path.dirname(here), help="the project's root folder")
    parser.add_argument("--layers", help="the layers file (default: ROOT/scripts/layers.txt)")
    args = parser.parse_args(argv)
    layers_path = args.layers or os.path.join(args.root, "scripts", "layers.txt")
    try:
        layers = Layers(layers_path)
        problems = check(args.root, layers)
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problem(s); the layers are listed in {layers_path}")
        return 1
    print("check_layers: the layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
