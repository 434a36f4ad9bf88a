#!/bin/sh
# Quitting in the middle of each lesson: a new game is played by autoplay until a lesson shows,
# quits there, starts again and plays on; every lesson must still be finished, with no error.
# Prints one line a lesson.
#   tools/guide-restarts.sh [SEED]     (default 1)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
playtest="$here/build/playtest"
seed=${1:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Where each lesson first shows, in steps of five seconds of play (one player for the script, so
# the same steps replay the same game).
i=0
while [ $i -lt 360 ]; do printf 'autoplay 5\nstate guide\n'; i=$((i + 1)); done > "$work/scan.play"
"$playtest" --seed "$seed" "$work/scan.play" 2>/dev/null | grep '^{' |
    sed -n 's/.*"guide":"\([A-Za-z]*\)".*/\1/p; s/.*"guide":null.*/-/p' |
    awk '$1 != "-" && !seen[$1]++ { print $1, NR }' > "$work/first"
failed=0
while read -r lesson steps; do
    i=0
    while [ $i -lt "$steps" ]; do echo 'autoplay 5'; i=$((i + 1)); done > "$work/$lesson.play"
    printf 'expect guide == %s\nrestart\nautoplay 900\nexpect finishedGuides has %s\nexpect errors == 0\n' \
        "$lesson" "$lesson" >> "$work/$lesson.play"
    if "$playtest" --seed "$seed" "$work/$lesson.play" > "$work/$lesson.out" 2>&1; then
        echo "$lesson: quit at $((steps * 5)) s, led on after the restart"
    else
        echo "$lesson: FAILED ($(grep 'play:' "$work/$lesson.out" | head -1))"
        failed=$((failed + 1))
    fi
done < "$work/first"
[ -s "$work/first" ] || { echo "no lesson showed"; exit 1; }
[ "$failed" -eq 0 ]
