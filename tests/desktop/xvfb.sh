# Shell helpers for the desktop checks: a private Xvfb, and a temporary folder, both removed on exit.
# Source it; then call start_xvfb [extra Xvfb options...].

# Sanitizer builds: leaks inside the system's libraries are not ours to find.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

work=$(mktemp -d "${TMPDIR:-/tmp}/pomuru-check-XXXXXX")
xvfb_pid=
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/xvfb-display.sh"

# Starts Xvfb on a free display and exports DISPLAY; exits 77 (skipped) when it cannot start.
start_xvfb() {
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    if ! xvfb_display "$work" 1280x1024x24 "$@"; then
        echo "SKIP: Xvfb did not start: $(cat "$work/xvfb.log")"
        exit 77
    fi
    start_session_bus
}

# A session bus of the check's own that starts no services, as a desktop session has one: without
# it the program's toolkit (its accessibility bridge) has dbus-launch start a bus for the display,
# which outlives the program. Exports DBUS_SESSION_BUS_ADDRESS; without dbus-daemon, does nothing.
start_session_bus() {
    command -v dbus-daemon >/dev/null || return 0
    mkdir -p "$work/bus"
    printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
        ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
        '<busconfig>' '  <type>session</type>' "  <listen>unix:dir=$work/bus</listen>" \
        '  <policy context="default">' '    <allow send_destination="*" eavesdrop="true"/>' \
        '    <allow eavesdrop="true"/>' '    <allow own="*"/>' '  </policy>' '</busconfig>' \
        >"$work/bus/bus.conf"
    : >"$work/bus/address"
    dbus-daemon --nofork --config-file="$work/bus/bus.conf" --print-address=3 \
        3>"$work/bus/address" 2>"$work/bus/log" &
    bus_pid=$!
    for _ in $(seq 100); do
        if [ -s "$work/bus/address" ]; then
            DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus/address")
            export DBUS_SESSION_BUS_ADDRESS
            return 0
        fi
        kill -0 "$bus_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "the session bus did not start: $(cat "$work/bus/log")"
}
