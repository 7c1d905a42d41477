#!/usr/bin/env bash
# Takes the pictures of every window in English (LANGUAGE=en) under a private Xvfb with openbox,
# into docs/en-*.png: the tank window with its menus open, the status and about windows, the reset
# and delete questions, and pocket mode with its pop-up menu. Needs a release build. The clicks
# are placed for the default fonts (IPA Gothic) at 96 dpi.
set -euo pipefail
source "$(dirname "$0")/screenshot-desktop.sh"
need_tools Xvfb openbox xdotool xwininfo import convert
start_desktop 800x600

# Clicks at (x, y) from the tank window's top-left corner: button, x, y.
click() {
    xdotool mousemove $((X + $2)) $((Y + $3)) click "$1"
    sleep 0.7  # the menu or window is drawn
}

# shot NAME LEFT TOP WIDTH HEIGHT ACTIONS...: starts the program afresh, runs the actions, and keeps
# that part of the screen (from the tank window's top-left corner, which may be negative).
shot() {
    local name=$1 left=$2 top=$3 width=$4 height=$5
    shift 5
    mkdir -p "$work/$name"
    tank 60 20 >"$work/$name/pomuru.dat"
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
