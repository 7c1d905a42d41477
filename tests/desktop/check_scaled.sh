#!/usr/bin/env bash
# The tank window on a real X server scaled as a desktop scales it, by the X resource Xft.dpi
# (144 and 192 for 150 % and 200 %), and by QT_SCALE_FACTOR: its size in device pixels grows by
# the scale, so its layout in twips holds.
# Usage: check_scaled.sh PROGRAM
set -euo pipefail
# The windows are found by their Japanese titles.
export LANGUAGE=ja
program=$(realpath "$1")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/run_installed.sh"
command -v xrdb >/dev/null || fail "xrdb is missing (x11-xserver-utils)"
start_xvfb

# Writes the tank window's inner width and height in device pixels to $work/size, then ends the
# program; the arguments are the environment command it runs under.
window_size() {
    mkdir -p "$work/here"
    write_tank "$work/here/pomuru.dat"
    start_shown "$work/here" "$@" "$program"
    local pid=$program_pid
    xwininfo -name "ぽむる" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}' >"$work/size"
    kill -TERM "$pid"
    wait "$pid" || fail "ended badly: $(cat "$work/run.err")"
}

echo "Xft.dpi: 96" | xrdb -nocpp -merge
window_size env -u QT_SCALE_FACTOR
read -r width height <"$work/size"
echo "100 %: $width x $height"
# The client area is 4065 twips wide: 271 pixels at 15 twips each.
[ "$width" -eq 271 ] || fail "at 100 % the window is $width pixels wide, not 271"

check() {
    local what=$1 scale=$2 w h
    shift 2
    window_size "$@"
    read -r w h <"$work/size"
    echo "$what: $w x $h"
    awk -v w="$w" -v h="$h" -v W="$width" -v H="$height" -v s="$scale" 'BEGIN {
        dw = w - W * s; dh = h - H * s
        exit !(dw > -2 && dw < 2 && dh > -3 && dh < 3) }' ||
        fail "$what: $w x $h is not $width x $height scaled by $scale"
}
for dpi in 144 192; do
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    check "Xft.dpi $dpi" "$(awk -v d="$dpi" 'BEGIN {print d / 96}')" env -u QT_SCALE_FACTOR
done
echo "Xft.dpi: 96" | xrdb -nocpp -merge
check "QT_SCALE_FACTOR 1.5" 1.5 env QT_SCALE_FACTOR=1.5
check "QT_SCALE_FACTOR 2" 2 env QT_SCALE_FACTOR=2
echo "PASS"
