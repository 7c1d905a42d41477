#!/usr/bin/env bash
# Takes the tank window's picture at 100 %, 150 % and 200 % under a private Xvfb with openbox,
# each scale set the way a desktop sets it (the X resource Xft.dpi 96, 144, 192), into
# docs/scale-100.png, docs/scale-150.png and docs/scale-200.png. Needs a release build.
set -euo pipefail
# The windows are found by their Japanese titles.
export LANGUAGE=ja
source "$(dirname "$0")/screenshot-desktop.sh"
need_tools Xvfb openbox xrdb xwininfo import
start_desktop 1600x1200

for percent in 100 150 200; do
    echo "Xft.dpi: $((96 * percent / 100))" | xrdb -nocpp -merge
    mkdir -p "$work/$percent"
    tank >"$work/$percent/pomuru.dat"
    (cd "$work/$percent" && exec env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY "$program") \
        >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        xwininfo -name "ぽむる" 2>/dev/null | grep -q IsViewable && break
        sleep 0.1
    done
    sleep 1.5  # the ball settles a little and the window is painted
    # With the frame openbox drew around the window.
    window=$(xwininfo -name "ぽむる" | awk '/Window id:/ {print $4}')
    import -window "$window" -frame "$repo/docs/scale-$percent.png"
    kill -TERM "$pid"
    wait "$pid" || true
    echo "docs/scale-$percent.png: $(identify -format '%wx%h' "$repo/docs/scale-$percent.png")"
done
