#!/usr/bin/env bash
# Measures how long pomuru takes from SIGTERM to its exit, in a temporary folder of its own:
# when the tank can be stored, and when it cannot (a folder and file it may not write).
# Usage: scripts/time-end.sh [--xvfb] [RUNS]   (--xvfb: on an X server of its own (package xvfb),
# else on the offscreen platform)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program="$repo/build/release/src/app/pomuru"
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then
    xvfb=1
    shift
fi
runs=${1:-7}
[ -x "$program" ] || { echo "build first: cmake --preset release && cmake --build build/release" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [ "$xvfb" = 1 ]; then
    source "$repo/scripts/xvfb-display.sh"
    xvfb_display "$work" 1280x1024x24 || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi

# A user for whom permissions hold: root passes every check.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

tank() {
    printf '321,0,0,1000,400,,,,#TRUE#,#FALSE#,0\r\n'
    for _ in $(seq 101); do printf '0,0,0\r\n'; done
}

# One run in folder $1; prints the milliseconds from SIGTERM to exit and the exit status.
one_run() {
    local folder=$1
    (cd "$folder" && exec "${as_user[@]}" "$program" 2>>"$work/stderr") &
    local pid=$!
    sleep 1.5
    local start end status=0
    start=$(date +%s%N)
    kill -TERM "$pid"
    wait "$pid" || status=$?
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $status"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for kind in stored not-stored; do
    results=()
    for _ in $(seq "$runs"); do
        folder="$work/$kind-$RANDOM"
        mkdir -p "$folder"
        tank >"$folder/pomuru.dat"
        chmod 755 "$work"
        chmod 777 "$folder"
        chmod 666 "$folder/pomuru.dat"
        if [ "$kind" = not-stored ]; then
            chmod 444 "$folder/pomuru.dat"
            chmod 555 "$folder"
        fi
        results+=("$(one_run "$folder")")
    done
    statuses=$(printf '%s\n' "${results[@]}" | awk '{ print $2 }' | sort -u | tr '\n' ' ')
    us=$(printf '%s\n' "${results[@]}" | awk '{ print $1 }' | median)
    all=$(printf '%s\n' "${results[@]}" | awk '{ printf "%.1f ", $1 / 1000 }')
    printf '%-10s median %s ms over %d runs (%s), exit status %s\n' \
        "$kind" "$(awk -v us="$us" 'BEGIN { printf "%.1f", us / 1000 }')" "$runs" "$all" "$statuses"
done
