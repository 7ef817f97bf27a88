#!/usr/bin/env python3
"""Reads one value out of the game's `dump` lines (standard input) for the end-to-end scripts.

    dumpjson.py PATH

PATH is a dot-separated walk from the dump's top: `economy.money`, `animals.0.name`, and
`animals[name=Rex].needs` for the first element of a list whose field has that value. When
the first name is not at the top, the first field of that name anywhere (in the order the
dump writes them) is taken, so a short `money` still reads `economy.money`. The first line
of the input that holds the path wins. Strings print as they are, everything else as compact
JSON (true, false, null, numbers, lists, objects). A path found nowhere prints nothing, says
so on standard error and exits with 3.
"""
import json
import re
import sys

STEP = re.compile(r"([^.\[\]]+)(?:\[([^=\]]+)=([^\]]*)\])?")


def steps(path):
    out = []
    for part in path.split("."):
        m = STEP.fullmatch(part)
        if not m:
            sys.exit(f"dumpjson: bad path step '{part}' in '{path}'")
        out.append(m.groups())
    return out


def text(value):
    return value if isinstance(value, str) else json.dumps(value, separators=(",", ":"))


def step(value, name, key, want):
    if isinstance(value, list) and name.lstrip("-").isdigit():
        i = int(name)
        value = value[i] if -len(value) <= i < len(value) else None
        found = value is not None
    elif isinstance(value, dict) and name in value:
        value, found = value[name], True
    else:
        return None, False
    if key is None:
        return value, found
    if not isinstance(value, list):
        return None, False
    for item in value:
        if isinstance(item, dict) and key in item and text(item[key]) == want:
            return item, True
    return None, False


def anywhere(value, name):
    """The first field called `name` in writing order, depth first."""
    if isinstance(value, dict):
        if name in value:
            return value, True
        children = value.values()
    elif isinstance(value, list):
        children = value
    else:
        return None, False
    for child in children:
        holder, found = anywhere(child, name)
        if found:
            return holder, True
    return None, False


def lookup(doc, walk):
    first = walk[0][0]
    if not (isinstance(doc, dict) and first in doc):
        doc, found = anywhere(doc, first)
        if not found:
            return None, False
    value = doc
    for name, key, want in walk:
        value, found = step(value, name, key, want)
        if not found:
            return None, False
    return value, True


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: dumpjson.py PATH < dump")
    walk = steps(sys.argv[1])
    for line in sys.stdin:
        line = line.strip()
        if not line.startswith(("{", "[")):
            continue
        try:
            doc = json.loads(line)
        except ValueError:
            continue
        value, found = lookup(doc, walk)
        if found:
            print(text(value))
            return 0
    print(f"dumpjson: no '{sys.argv[1]}' in the dump", file=sys.stderr)
    return 3


if __name__ == "__main__":
    sys.exit(main())
