#!/usr/bin/env bash
# The program on a Wayland session, on weston's headless backend in a runtime folder of its own.
# With Xwayland it must use the X server (its window shows there); without, it must run on
# Wayland, say so once on standard error, and still tick and store its tank on SIGTERM. A tank
# stored in pocket mode (xwayland-pocket) starts with both the tank and the mini window shown.
# With wayland-gone the compositor is killed under the sinking ball instead, as a logout may end
# it: the program must store the tank itself, say so once and end with Qt's status 1.
# Usage: check_wayland.sh PROGRAM xwayland|xwayland-pocket|wayland|wayland-gone
set -euo pipefail
# The windows are found by their Japanese titles.
export LANGUAGE=ja
program=$(realpath "$1")
mode=$2
viewmode=0
if [ "$mode" = xwayland-pocket ]; then
    mode=xwayland
    viewmode=1
fi
gone=0
if [ "$mode" = wayland-gone ]; then
    mode=wayland
    gone=1
fi
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/run_installed.sh"

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket="pomuru-check-$$"
weston_options=(--backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config
                --log="$work/weston.log")
[ "$mode" = xwayland ] && weston_options+=(--xwayland)
XDG_RUNTIME_DIR="$runtime" weston "${weston_options[@]}" >"$work/weston.out" 2>&1 &
weston_pid=$!
stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    cleanup
}
trap stop_weston EXIT

x_display=
for _ in $(seq 100); do
    if [ -S "$runtime/$socket" ]; then
        if [ "$mode" != xwayland ]; then
            break
        fi
        x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
        [ -n "$x_display" ] && break
    fi
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ] || { [ "$mode" = xwayland ] && [ -z "$x_display" ]; }; then
    echo "SKIP: weston did not start ($mode): $(tail -5 "$work/weston.log" "$work/weston.out" 2>/dev/null)"
    exit 77
fi

start_session_bus
mkdir "$work/here"
write_tank "$work/here/pomuru.dat"
sed -i "1s/,0\r\$/,$viewmode\r/" "$work/here/pomuru.dat"
environment=(env -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket"
             POMURU_TICK_LOG="$work/ticks")
[ -n "$x_display" ] && environment+=(DISPLAY="$x_display")
(cd "$work/here" && exec "${environment[@]}" "$program") >"$work/run.out" 2>"$work/run.err" &
pid=$!
ended() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    fail "$*: $(cat "$work/run.err")"
}

if [ "$mode" = xwayland ]; then
    # Its window on the X server proves the X11 backend: on Wayland it would not be there.
    DISPLAY="$x_display" wait_for_window "ぽむる" 20 || ended "no window on Xwayland $x_display"
    if [ "$viewmode" -eq 1 ]; then
        # Qt's hidden leader window bears the mini window's title too: only a shown one counts.
        mini_shown() {
            DISPLAY="$x_display" xdotool search --all --onlyvisible --pid "$pid" --name '^pomuru$' || true
        }
        shown=
        for _ in $(seq 100); do
            shown=$(mini_shown)
            [ -n "$shown" ] && break
            sleep 0.1
        done
        [ -n "$shown" ] || ended "the mini window of pocket mode does not show beside the tank window"
    fi
    wait_for_first_tick 20 || ended "it did not tick on Xwayland"
    if [ "$viewmode" -eq 1 ]; then
        # Shown is not enough: it must stay shown (for a second) once the program runs.
        for _ in $(seq 10); do
            [ -n "$(mini_shown)" ] || ended "the mini window of pocket mode showed and went again"
            sleep 0.1
        done
        echo "mini window: $(DISPLAY="$x_display" xwininfo -id "$shown" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
    fi
else
    wait_for_first_tick 20 || ended "it did not tick on Wayland"
    kill -0 "$pid" 2>/dev/null || ended "it did not keep running on Wayland"
fi
if [ "$gone" -eq 1 ]; then
    kill -KILL "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && ended "still running 10 s after the compositor went"
    expected=1
    how="after the compositor went"
else
    kill -TERM "$pid"
    expected=0
    how="on SIGTERM"
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq "$expected" ] || fail "ended with $status $how: $(cat "$work/run.err")"
head -1 "$work/here/pomuru.dat" | grep -q '^321,0,0,1' || fail "stored: $(head -1 "$work/here/pomuru.dat")"
head -1 "$work/here/pomuru.dat" | grep -q ",$viewmode"$'\r$' || fail "the view mode was not kept: $(head -1 "$work/here/pomuru.dat")"
! head -1 "$work/here/pomuru.dat" | grep -q ',400,' || fail "the ball did not sink"

notices=$(grep -c "Wayland で動きます" "$work/run.err" || true)
if [ "$mode" = xwayland ]; then
    [ "$notices" -eq 0 ] || fail "told Wayland although Xwayland was there: $(cat "$work/run.err")"
else
    [ "$notices" -eq 1 ] || fail "the Wayland notice came $notices times: $(cat "$work/run.err")"
fi
stored_lines=$(grep -c "接続が切れたので、水槽を保存して終わります" "$work/run.err" || true)
[ "$stored_lines" -eq "$gone" ] || fail "told of a lost display $stored_lines times: $(cat "$work/run.err")"
echo "PASS: $mode${x_display:+ on $x_display}$([ "$gone" -eq 1 ] && echo ", compositor killed"); standard error: $(cat "$work/run.err")"
