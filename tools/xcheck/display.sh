# Sourced by the real-window checks: installs the X tools they drive, then starts a virtual
# display that lives as long as the script. Set `program` to the pid of what runs on it, so that
# it is stopped with the display.
#
#     . tools/xcheck/display.sh
#     start_display 720x1280 "$out/xvfb.log"
#     start_game build/snackshop "$out/data" "$out/game.log"; size 540 960; shot start

program=""

need_x_tools() {
    local missing=()
    command -v Xvfb >/dev/null || missing+=(xvfb)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v import >/dev/null || missing+=(imagemagick)
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        $sudo apt-get install -y "${missing[@]}"
    fi
}

# start_display WIDTHxHEIGHT LOG: a display of that size, ready once it answers xdotool.
start_display() {
    local display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >"$2" 2>&1 &
    xvfb=$!
    trap stop_display EXIT
    export DISPLAY=$display
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# start_game GAME DATA LOG: the game on the display with that data folder; sets program and window.
start_game() {
    "$1" --data-dir "$2" >"$3" 2>&1 &
    program=$!
    window=$(xdotool search --sync --name "Snack Shop" | head -1)
}

# size WIDTH HEIGHT: the game's window at that size, in the display's top left corner.
width=540
height=960
size() {
    width=$1
    height=$2
    xdotool windowsize "$window" "$width" "$height" windowmove "$window" 0 0 sleep 1.5
}

# shot NAME: the game's window as $out/NAME.png.
shot() { import -window root -crop "${width}x${height}+0+0" +repage "$out/$1.png"; }

stop_display() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
