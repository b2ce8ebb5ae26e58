#!/usr/bin/env python3
"""Fails when an include runs from a lower layer up, or round a circle.

The layers, lowest first; a file may include its own layer and those below it. Folders
not named here (tests, benchmarks) stand above every layer and are not checked.
"""
import os
import re
import sys

LAYERS = [
    "core",
    "catalogue",
    "dashboard",
    "app/look",
    "app/desktop",
    "app/console",
    "app/tabs",
    "app/shell",
]
# Generated into the build folder; made from project(VERSION ...), it includes nothing.
GENERATED = {"app/Version.h": "app/look"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    if path in GENERATED:
        return LAYERS.index(GENERATED[path])
    best = None
    for i, layer in enumerate(LAYERS):
        if path.startswith(layer + "/"):
            best = i  # the longest match wins: app/look before app
    return best


def sources(root):
    for layer in LAYERS:
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), root)


def unit(path):
    # A header and its source file are one unit: a circle through either is one circle.
    return os.path.splitext(path)[0]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    graph = {}
    for path in sources(root):
        own = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            other = layer_of(included)
            if other is None:
                continue  # a generated moc file or a header of the same folder by bare name
            if other > own:
                problems.append(f"{path}: includes {included}, a higher layer "
                                f"({LAYERS[other]} above {LAYERS[own]})")
            if unit(included) != unit(path):
                graph.setdefault(unit(path), set()).add(unit(included))

    # Circles among units, found by a depth-first search that keeps its path.
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                circle = stack[stack.index(nxt):] + [nxt]
                problems.append("include circle: " + " -> ".join(circle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)

    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
