#!/usr/bin/env bash
# Checks our save streams with another, independent reader of the format.
#   tools/nrbf-check.sh READER.py [BUILD_DIR]
# READER.py is a Python module with read(bytes) -> root (classes as dicts with a '$type' key,
# arrays as lists, shared objects as one Python object, raising ValueError on a bad stream).
# The engine tests write their sample graphs with the text of what each must read as; every
# sample must be read and agree.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 READER.py [BUILD_DIR]" >&2; exit 2; }
reader=$(realpath "$1")
cd "$(dirname "$0")/.."
build=${2:-build}
samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

SNACK_NRBF_SAMPLES=$samples "$build/tests/test_engine" --gtest_filter='Nrbf.SamplesForAnotherReader' >/dev/null

python3 - "$reader" "$samples" <<'PY'
import decimal, importlib.util, json, pathlib, struct, sys

sys.setrecursionlimit(100000)
spec = importlib.util.spec_from_file_location("reader", sys.argv[1])
reader = importlib.util.module_from_spec(spec)
spec.loader.exec_module(reader)

def canonical(value, ids):
    if isinstance(value, (dict, list)):
        if id(value) in ids:
            return {"$ref": ids[id(value)]}
        ids[id(value)] = len(ids)
        node = {"$id": ids[id(value)]}
        if isinstance(value, dict):
            node["$type"] = value["$type"]
            node["members"] = [[k, canonical(v, ids)] for k, v in value.items() if k != "$type"]
        else:
            node["items"] = [canonical(v, ids) for v in value]
        return node
    if isinstance(value, float):
        return ["f", struct.unpack("<Q", struct.pack("<d", value))[0]]
    if isinstance(value, decimal.Decimal):
        return ["d", str(value)]
    return value

failures = 0
streams = sorted(pathlib.Path(sys.argv[2]).glob("*.nrbf"))
for stream in streams:
    expected = json.loads(stream.with_suffix(".json").read_text(encoding="utf-8"))
    try:
        got = canonical(reader.read(stream.read_bytes()), {})
    except ValueError as error:
        print(f"{stream.stem}: refused: {error}")
        failures += 1
        continue
    if got != expected:
        print(f"{stream.stem}: read differently\n  ours:   {json.dumps(expected)[:2000]}\n  theirs: {json.dumps(got)[:2000]}")
        failures += 1
    else:
        print(f"{stream.stem}: agrees ({stream.stat().st_size} bytes)")
if not streams:
    print("no samples were written")
    sys.exit(1)
sys.exit(1 if failures else 0)
PY
