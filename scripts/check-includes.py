#!/usr/bin/env python3
"""Checks the include graph of src/ against the link graph.

Every folder under src/ that holds sources is a subsystem. An include "x/y/File.h" from a file
in folder A names folder B = "x/y". The check fails when
  - B is not A, is not below A in the layers (platform < data < images < app < app/widgets <
    features < root), or is a feature that A's CMakeLists.txt does not name in DEPENDS
    (directly or through the subsystems it depends on), or
  - the folders include each other in a cycle.
Prints one line per fault and exits 1; exits 0 when the graph is clean.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
# The core layers, lowest first; every other folder is a feature, and root sits on top.
LAYERS = ["platform", "data", "images", "app", "app/widgets"]
TOP = "root"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SUBSYSTEM = re.compile(r"lantern_add_subsystem\s*\((.*?)\)", re.S)


def rank(folder):
    if folder in LAYERS:
        return LAYERS.index(folder)
    return len(LAYERS) + (1 if folder == TOP else 0)


def read_subsystems():
    """Folder -> (target, [dependency targets]) from each folder's CMakeLists.txt."""
    found = {}
    for dirpath, _, files in os.walk(ROOT):
        if "CMakeLists.txt" not in files:
            continue
        text = open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8").read()
        text = re.sub(r"#.*", "", text)
        call = SUBSYSTEM.search(text)
        if not call or "NAME" not in call.group(1).split():
            continue
        words = call.group(1).split()
        name = words[words.index("NAME") + 1]
        deps = []
        if "DEPENDS" in words:
            for word in words[words.index("DEPENDS") + 1:]:
                if word.isupper():
                    break
                deps.append(word)
        folder = os.path.relpath(dirpath, ROOT).replace(os.sep, "/")
        found[folder] = ("lantern_" + name, deps)
    return found


def read_includes():
    """Folder -> {included folder: first file that includes it}."""
    graph = {}
    for dirpath, _, files in os.walk(ROOT):
        folder = os.path.relpath(dirpath, ROOT).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            for include in INCLUDE.findall(open(path, encoding="utf-8").read()):
                target = os.path.dirname(include)
                if not target or not os.path.isdir(os.path.join(ROOT, target)):
                    continue
                if target != folder:
                    graph.setdefault(folder, {}).setdefault(target, folder + "/" + name)
    return graph


def reachable(folder, subsystems, by_target):
    seen = set()
    todo = [folder]
    while todo:
        current = todo.pop()
        for dep in subsystems.get(current, (None, []))[1]:
            dep_folder = by_target.get(dep)
            if dep_folder and dep_folder not in seen:
                seen.add(dep_folder)
                todo.append(dep_folder)
    return seen


def find_cycle(graph):
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, {})):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                cycle = visit(nxt)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main():
    subsystems = read_subsystems()
    by_target = {target: folder for folder, (target, _) in subsystems.items()}
    graph = read_includes()
    faults = []
    for folder, targets in sorted(graph.items()):
        if folder not in subsystems:
            faults.append(f"{folder}: no lantern_add_subsystem() in its CMakeLists.txt")
            continue
        allowed = reachable(folder, subsystems, by_target)
        for target, where in sorted(targets.items()):
            if rank(target) > rank(folder) or (rank(target) == rank(folder) and target not in allowed):
                faults.append(f"{where}: includes {target}/, which {folder}/ may not use")
            elif target not in allowed:
                faults.append(f"{where}: includes {target}/, which {folder}/'s CMakeLists.txt does not depend on")
    cycle = find_cycle(graph)
    if cycle:
        faults.append("include cycle: " + " -> ".join(cycle))
    for fault in faults:
        print(fault)
    if not faults:
        print(f"includes clean: {len(subsystems)} subsystems, {sum(len(t) for t in graph.values())} folder edges")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
