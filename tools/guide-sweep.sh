#!/bin/sh
# The first lesson under stray input: for each seed, a new game takes `monkey 300` and then
# follows the guide, which must still finish with no error. Prints the seeds that fail.
#   tools/guide-sweep.sh [FIRST [LAST [JOBS]]]     (default seeds 1 to 200, 2 at a time)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
playtest="$here/build/playtest"
first=${1:-1}
last=${2:-200}
jobs=${3:-2}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'PLAY'
monkey 300
guide 180
expect finishedGuides == ["StartGuide"]
expect errors == 0
PLAY
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
    '"$0" --seed {} "$1" >/dev/null 2>&1 || echo "seed {} failed"' "$playtest" "$script" |
    sort -n -k2 > "$script.failed"
failed=$(wc -l < "$script.failed")
cat "$script.failed"
rm -f "$script.failed"
echo "$((last - first + 1 - failed)) of $((last - first + 1)) seeds finished the first lesson"
[ "$failed" -eq 0 ]
