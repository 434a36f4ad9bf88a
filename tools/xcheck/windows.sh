#!/usr/bin/env bash
# Opens every window a player reaches from the main screen in a real window, as a player would:
# a shop played for twenty minutes, each entry tapped, a screenshot, then Escape to close it. The
# pass runs at 540 x 960, at a tall 432 x 960 and in a wide 1280 x 720 window in English, then
# once more at 540 x 960 in Chinese. Screenshots land in <build>/xcheck/windows/, with one contact
# sheet a pass, to be looked at beside the art. Fails when the game logs an error or a window is
# still open after Escape.
#
#     tools/xcheck/windows.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=$build/xcheck/windows
rm -rf "$out"
mkdir -p "$out"
. tools/xcheck/display.sh
need_x_tools
cmake --build "$build" --target snackshop playtest >/dev/null

# Twenty minutes of play: the lessons are over, the store upgrade and the wheel are open.
printf 'autoplay 1200\nstate\n' | "$build/playtest" --data-dir "$out/data" --seed 7 - >"$out/seed.json"

start_display 1300x1000 "$out/xvfb.log"
start_game "$build/snackshop" "$out/data" "$out/game.log"
# A tap at a point of the 1080 x 1920 design, wherever the letterboxed picture lies in the window.
tap() {
    read -r x y < <(awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        printf "%d %d\n", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + y * s }')
    xdotool mousemove "$x" "$y" sleep 0.15 click 1 sleep "${3:-1.5}"
}
# The mean lightness of the bottom buttons: the dim under an open window halves it.
bar_light() {
    local geometry
    geometry=$(awk -v w="$width" -v h="$height" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        printf "%dx%d+%d+%d\n", 1052 * s, 128 * s, (w - 1080 * s) / 2 + 14 * s, (h - 1920 * s) / 2 + 1780 * s }')
    import -window root -crop "$geometry" -colorspace gray -format "%[fx:int(mean*1000)]" info:
}
open_after=()
close() {
    xdotool key Escape sleep 0.8
    if [ "$(bar_light)" -lt $((main_light * 7 / 10)) ]; then open_after+=("$1"); fi
}

# Each entry: a name, then the design point of its button on the main screen.
entries=(
    "settings 1016 64" "signin 62 262" "rank 62 368" "handbook 62 474" "skins 62 580"
    "share 62 686" "charm 1018 262" "automerge 1018 368" "gift 1018 474"
    "store 110 1840" "upgrade 345 1840" "menu 970 1840"
)
pass() {
    local tag=$1 sheet=()
    main_light=$(bar_light)
    shot "$tag-main"
    sheet+=("$out/$tag-main.png")
    for entry in "${entries[@]}"; do
        set -- $entry
        tap "$2" "$3" 2
        shot "$tag-$1"
        sheet+=("$out/$tag-$1.png")
        case $1 in
            store)  # its second tab, the badges
                tap 716 404
                shot "$tag-store-badges"
                sheet+=("$out/$tag-store-badges.png")
                tap 376 404 0.5
                ;;
            menu)  # the time machine, the shop's numbers and the album
                for tab in "boosts 427" "stats 652" "album 877"; do
                    set -- $tab
                    tap "$2" 490
                    shot "$tag-menu-$1"
                    sheet+=("$out/$tag-menu-$1.png")
                done
                tap 202 490 0.5
                ;;
        esac
        close "$tag-$1"
    done
    # Back on the main screen after every Escape.
    shot "$tag-after"
    sheet+=("$out/$tag-after.png")
    montage "${sheet[@]}" -tile 6x -geometry "$((width / 2))x$((height / 2))+4+4" -background '#2A140E' "$out/sheet-$tag.png"
}

size 540 960
sleep 3
pass en-540x960
size 432 960
pass en-432x960
size 1280 720
pass en-1280x720
size 540 960
tap 1016 64 2  # settings, then the Chinese button
tap 714 966 1
close zh-settings
pass zh-540x960

failed=0
if grep -v "^ALSA" "$out/game.log" | grep -iE "error|exception"; then failed=1; fi
if [ ${#open_after[@]} -gt 0 ]; then
    echo "still open after Escape: ${open_after[*]}"
    failed=1
fi
echo "screenshots and contact sheets in $out"
exit $failed
