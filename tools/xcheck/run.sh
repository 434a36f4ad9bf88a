#!/usr/bin/env bash
# Checks the gallery in a real window: starts a virtual X display, opens build/xcheck_gallery
# on it, taps, drags, scrolls and types with xdotool as a player would, takes a screenshot and
# checks from the program's own log that every widget heard its event.
#
#     tools/xcheck/run.sh [build folder]   (screenshot and log land in <build>/xcheck/)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=$build/xcheck
mkdir -p "$out"

. tools/xcheck/display.sh
need_x_tools
cmake --build "$build" --target xcheck_gallery >/dev/null
start_display 720x1280 "$out/xvfb.log"

"$build/xcheck_gallery" --seconds 60 >"$out/gallery.log" 2>&1 &
program=$!
window=$(xdotool search --sync --name "Snack Shop gallery" | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the window's corner on screen

# Where the program says a widget is, as screen coordinates, plus an offset.
at() {
    local line
    line=$(grep "^at $1 " "$out/gallery.log")
    set -- $line "${2:-0}" "${3:-0}"
    echo $((X + $3 + $5)) $((Y + $4 + $6))
}
tap() {
    xdotool mousemove $(at "$@") sleep 0.15 click 1 sleep 0.4
}
drag() {  # name, x offset from, x offset to
    read -r x y < <(at "$1" "$2")
    xdotool mousemove "$x" "$y" sleep 0.1 mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x + ($3 - $2) * step / 8)) "$y" sleep 0.05
    done
    xdotool mouseup 1 sleep 0.4
}

tap Buy
tap Night
drag Volume -60 150
xdotool mousemove $(at Scroll) sleep 0.2 click 5 sleep 0.1 click 5 sleep 0.5
tap Language
import -window root "$out/list.png"
tap Language 0 92  # the second row of the open list: 46 design pixels below, then 84 a row
tap ShopName
xdotool type --delay 60 "Sweet Corner"
xdotool key Return sleep 0.5
import -window root "$out/screen.png"
xdotool mousemove $(at Buy) sleep 0.3
import -window root "$out/hover.png"
xdotool key Escape
wait "$program" || true
program=""

failed=0
expect() {
    if grep -q "$1" "$out/gallery.log"; then
        echo "seen: $1"
    else
        echo "MISSING: $1"
        failed=1
    fi
}
expect "^window .* on x11$"
expect "^click Buy$"
expect "^toggle Night on$"
expect "^toggle Day off$"
expect "^slider Volume 0\.[6-9]"
expect "^scroll 0\.[0-8]"
expect "^dropdown Chinese$"
expect "^input Sweet Corner$"
expect "^closed$"
echo "screenshot: $out/screen.png"
exit $failed
