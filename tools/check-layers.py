#!/usr/bin/env python3
"""Fails when a source file includes from a layer after its own, or SDL outside the engine."""
import pathlib
import re
import sys

LAYERS = ["engine", "vocabulary", "foundation", "framework", "services", "shop", "kit", "ui",
          "linkgame", "mainscreen", "windows", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
faults = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    layer = path.relative_to(root).parts[0]
    if layer not in LAYERS:
        faults.append(f"{path}: not in a known layer")
        continue
    allowed = set(LAYERS[: LAYERS.index(layer) + 1])
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        first = target.split("/")[0]
        if first in LAYERS and first not in allowed:
            faults.append(f"{path}:{number}: {layer} includes {target} from a later layer")
        if layer != "engine" and (target.startswith("SDL") or target.startswith("imgui")):
            faults.append(f"{path}:{number}: only the engine includes {target}")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
