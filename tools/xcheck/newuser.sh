#!/usr/bin/env bash
# Plays the game as a new player in a real window: a fresh data folder, the story, the first
# lesson's taps, then the same screen at a tall and a wide window shape. Screenshots land in
# <build>/xcheck/newuser/ to be looked at beside the art.
#
#     tools/xcheck/newuser.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=$build/xcheck/newuser
rm -rf "$out"
mkdir -p "$out"
. tools/xcheck/display.sh
need_x_tools
cmake --build "$build" --target snackshop >/dev/null
start_display 1300x1000 "$out/xvfb.log"

start_game "$build/snackshop" "$out/data" "$out/game.log"
# A tap at a point of the 540 x 960 window.
tap() { xdotool mousemove "$1" "$2" sleep 0.15 click 1 sleep "${3:-1.2}"; }

size 540 960
sleep 3
shot story
tap 270 900 2
shot lesson-1
# Each tap finishes a line of the story or turns to the next; taps past its end hit nothing.
for step in 2 3 4 5 6 7 8 9 10 11 12; do
    tap 270 850
    shot "lesson-$step"
done
sleep 1
tap 270 815 2  # the finger's close button of the new best snack's window, opened meanwhile
shot lead-through
tap 144 600 2  # the box on the table
shot box-tapped
tap 144 600 2
shot box-opened
size 432 960
shot tall
size 1280 720
shot wide
size 540 960
tap 270 850
shot lesson-after
tap 144 600 2  # the finger's box, now that the lesson waits for it
shot box-opened-2
tap 144 600 2
shot lesson-next

grep -v "^ALSA" "$out/game.log" | grep -iE "error|exception" && exit 1
echo "screenshots in $out"
