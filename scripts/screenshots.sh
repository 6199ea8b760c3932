#!/usr/bin/env bash
# Plays the game on a private Xvfb and writes the README's screenshots into docs/:
# the options window, a message box, and both game windows during play.
#
# bash scripts/screenshots.sh --wine PATH/pondrigo.exe plays the Windows build under Wine
# instead (Wine from the windows profile) and writes docs/screenshot-wine-*.png: the options
# window and both game windows. WINEPREFIX, if set, names a prefix to use; else one is made for
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
windows_game=
if [ "${1:-}" = --wine ]; then
    windows_game=$(realpath "${2:?--wine needs the path of pondrigo.exe}")
fi
bash scripts/install-deps.sh screenshots

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; [ -z "$windows_game" ] || wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
if [ -n "$windows_game" ]; then
    command -v wine >/dev/null || { echo "screenshots: wine is missing (bash scripts/install-deps.sh windows)" >&2; exit 1; }
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ -z "${WINEPREFIX:-}" ]; then
        export WINEPREFIX="$work/wine"
        DISPLAY= wineboot --init && wineserver --wait
    fi
    game=(wine "$windows_game")
    shots=docs/screenshot-wine
else
    # The game alone: the default preset would configure the tests too, whose packages this
    # profile does not install.
    bash scripts/build.sh play pondrigo
    game=(build/play/windows/pondrigo)
    shots=docs/screenshot
fi
Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb

# xdotool's --sync waits for ever for a window that never shows: here, 20 s and a message.
find_window() { # title pattern
    local found
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1) || true
    [ -n "$found" ] || { echo "screenshots: no window titled $1 came" >&2; exit 1; }
    echo "$found"
}
start_game() {
    "${game[@]}" &
    game_pid=$!
    options=$(find_window "^Tarquel's Pondrigo - Options$")
    sleep 0.3
}
click_in_options() { # x y in the options window
    eval "$(xdotool getwindowgeometry --shell "$options")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}
answer_box() {
    local box
    box=$(find_window '^Pondrigo$')
    xdotool windowfocus --sync "$box"
    sleep 0.1
    xdotool key Return
    while xdotool search --onlyvisible --name '^Pondrigo$' | grep -qx "$box"; do sleep 0.02; done
}
game_window() { find_window "^Tarquel's Pondrigo$"; }
tap() { # window key count
    xdotool windowfocus --sync "$1"
    for _ in $(seq "$3"); do xdotool key --delay 10 "$2"; done
}

start_game
import -window "$options" "$shots-options.png"
click_in_options 80 168
box=$(find_window '^Pondrigo$')
sleep 0.3
if [ -z "$windows_game" ]; then
    eval "$(xdotool getwindowgeometry --shell "$box")"
    import -window root -crop $((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20)) +repage docs/screenshot-message.png
fi
answer_box
answer_box
one=$(game_window)
tap "$one" Left 12
tap "$one" Up 15
sleep 0.3
import -window "$one" "$shots-one-player.png"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true

start_game
click_in_options 232 168
answer_box; answer_box; answer_box
two=$(game_window)
tap "$two" Left 14
tap "$two" Up 6
tap "$two" v 8
tap "$two" c 5
sleep 0.3
import -window "$two" "$shots-two-player.png"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true
echo "Screenshots written to docs/"
