#!/usr/bin/env bash
# Takes the tank window's picture at 100 %, 150 % and 200 % under a private Xvfb with openbox,
# each scale set the way a desktop sets it (the X resource Xft.dpi 96, 144, 192), into
# docs/scale-100.png, docs/scale-150.png and docs/scale-200.png. Needs a release build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program="$repo/build/release/src/app/pomuru"
[ -x "$program" ] || { echo "build first: cmake --preset release && cmake --build build/release" >&2; exit 1; }
for tool in Xvfb openbox xrdb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh --test)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A tank with a platform, a flow machine, both plants and a stone; markers and icons on.
tank() {
    printf '321,0,0,1400,1200,,,,#TRUE#,#TRUE#,0\r\n'
    printf '900,2000,7\r\n600,1200,1\r\n1300,3450,5\r\n3100,3450,6\r\n2300,3450,8\r\n'
    for _ in $(seq 96); do printf '0,0,0\r\n'; done
}

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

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
