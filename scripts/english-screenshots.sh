#!/usr/bin/env bash
# Takes the pictures of every window in English (LANGUAGE=en) under a private Xvfb with openbox,
# into docs/en-*.png: the tank window with its menus open, the status and about windows, the reset
# and delete questions, and pocket mode with its pop-up menu. Needs a release build. The clicks
# are placed for the default fonts (IPA Gothic) at 96 dpi.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program="$repo/build/release/src/app/pomuru"
[ -x "$program" ] || { echo "build first: cmake --preset release && cmake --build build/release" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

: >"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A tank with a platform, a flow machine, both plants and a stone; markers and icons on.
tank() {
    printf '321,60,20,1400,1200,,,,#TRUE#,#TRUE#,0\r\n'
    printf '900,2000,7\r\n600,1200,1\r\n1300,3450,5\r\n3100,3450,6\r\n2300,3450,8\r\n'
    for _ in $(seq 96); do printf '0,0,0\r\n'; done
}

# Clicks at (x, y) from the tank window's top-left corner: button, x, y.
click() {
    xdotool mousemove $((X + $2)) $((Y + $3)) click "$1"
    sleep 0.7  # the menu or window is drawn
}

shot NAME LEFT TOP WIDTH HEIGHT ACTIONS...: starts the program afresh, runs the actions, and keeps
# that part of the screen (from the tank window's top-left corner, which may be negative).
shot() {
    local name=$1 left=$2 top=$3 width=$4 height=$5
    shift 5
    mkdir -p "$work/$name"
    tank >"$work/$name/pomuru.dat"
    (cd "$work/$name" && exec env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY \
        LANGUAGE=en "$program") >/dev/null 2>&1 &
    local pid=$!
    local wid
    wid=$(xdotool search --sync --onlyvisible --name '^pomuru$' | head -1)
    sleep 1.5  # the ball settles a little and the window is painted
    eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print "X="$4} /Absolute upper-left Y/ {print "Y="$4}')"
    "$@"
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${width}x${height}+$((X + left))+$((Y + top))" +repage \
        "$repo/docs/$name.png"
    kill -TERM "$pid"
    wait "$pid" || true
    echo "docs/$name.png"
}

menus() { click 1 34 7; xdotool mousemove $((X + 50)) $((Y + 50)); sleep 0.7; }
status() { click 1 127 7; xdotool search --sync --onlyvisible --name '^Tank status$' >/dev/null; sleep 0.7; }
about() { click 1 215 7; xdotool search --sync --onlyvisible --name '^Version$' >/dev/null; sleep 0.7; }
reset_question() { click 1 34 7; click 1 50 28; xdotool search --sync --onlyvisible --name '^Reset pomuru$' >/dev/null; sleep 0.7; }
# The stone's icon, where the tank file puts it.
delete_question() { click 3 154 273; sleep 1; }
pocket() {
    click 1 34 7
    click 1 60 72
    sleep 1
    click 3 30 30    # the mini window stands at the tank window's corner
    click 1 40 40    # its pop-up's Settings
}

shot en-tank-window -1 -22 274 340 true
shot en-menus -10 -22 330 340 menus
shot en-status-window -20 -22 330 340 status
shot en-about-window -10 -22 330 340 about
shot en-reset-question -10 -22 330 340 reset_question
shot en-delete-question -10 -22 330 340 delete_question
shot en-pocket-mode -10 -22 330 340 pocket
