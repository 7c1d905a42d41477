# The installed program run as a person would: from a terminal in a folder of its own, and as the
# desktop entry starts it (--data-home). Both times it must show its window and store the tank
# on SIGTERM. Needs xvfb.sh sourced and Xvfb started.

# The windows are found by their Japanese titles.
export LANGUAGE=ja

# A tank with its ball high up; the stored tank shows that it ticked.
write_tank() {
    {
        printf '321,0,0,1000,400,,,,#TRUE#,#FALSE#,0\r\n900,2000,7\r\n'
        for _ in $(seq 100); do printf '0,0,0\r\n'; done
    } >"$1"
}

# Runs $1 in folder $2 with options $3..., checks the window and the stored tank in $tank.
run_and_end() {
    local program=$1 folder=$2 tank=$3
    shift 3
    start_shown "$folder" "$program" "$@"
    local pid=$program_pid
    wait_for_first_tick 20 || fail "$program $* did not tick: $(cat "$work/run.err")"
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$program $* ended with $status on SIGTERM: $(cat "$work/run.err")"
    [ "$(wc -l <"$tank")" -eq 102 ] || fail "$tank does not hold a stored tank"
    head -1 "$tank" | grep -q '^321,0,0,1' || fail "stored tank: $(head -1 "$tank")"
    ! head -1 "$tank" | grep -q ',400,' || fail "the ball did not sink: $(head -1 "$tank")"
}

wait_for_window() {
    local name=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if xwininfo -name "$name" 2>/dev/null | grep -q "Map State: IsViewable"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The program writes the time of its first tick to $work/ticks (POMURU_TICK_LOG) as soon as it
# has ticked: waits up to $1 seconds for it.
wait_for_first_tick() {
    local seconds=$1
    for _ in $(seq $((seconds * 10))); do
        [ -s "$work/ticks" ] && return 0
        sleep 0.1
    done
    return 1
}

# Starts the command "$@" in folder $1, on the X server whatever the caller's platform, and waits
# up to 20 s for its window; sets program_pid. Without a window it ends the program and fails.
start_shown() {
    local folder=$1
    shift
    rm -f "$work/ticks"
    (cd "$folder" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
        POMURU_TICK_LOG="$work/ticks" "$@") \
        >"$work/run.out" 2>"$work/run.err" &
    program_pid=$!
    if ! wait_for_window "ぽむる" 20; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        fail "no window from $*: $(cat "$work/run.err")"
    fi
}

run_installed() {
    local program=$1
    mkdir -p "$work/here"
    write_tank "$work/here/pomuru.dat"
    run_and_end "$program" "$work/here" "$work/here/pomuru.dat"

    # The desktop entry's way: the tank is kept in $XDG_DATA_HOME/pomuru.
    mkdir -p "$work/data/pomuru" "$work/home"
    write_tank "$work/data/pomuru/pomuru.dat"
    XDG_DATA_HOME="$work/data" HOME="$work/home" \
        run_and_end "$program" "$work/home" "$work/data/pomuru/pomuru.dat" --data-home
    [ ! -e "$work/home/pomuru.dat" ] || fail "--data-home stored a tank in the working directory"
}
