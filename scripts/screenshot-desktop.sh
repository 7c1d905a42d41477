# What the screenshot scripts share; source it. Sets repo and program (the release build's pomuru),
# a temporary folder `work`, and ends every process in `pids` on exit.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program="$repo/build/release/src/app/pomuru"
[ -x "$program" ] || { echo "build first: cmake --preset release && cmake --build build/release" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# need_tools TOOL...: stops unless each is installed.
need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh --test)" >&2; exit 1; }
    done
}

# start_desktop WIDTHxHEIGHT: a private Xvfb of that size with openbox; exports DISPLAY.
source "$repo/scripts/xvfb-display.sh"
start_desktop() {
    local started=0
    xvfb_display "$work" "${1}x24" && started=1
    pids+=("$xvfb_pid")
    ((started)) || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
}

# tank [FERTILIZER DIRT]: a tank with a platform, a flow machine, both plants and a stone; markers
# and icons on.
tank() {
    printf '321,%s,%s,1400,1200,,,,#TRUE#,#TRUE#,0\r\n' "${1:-0}" "${2:-0}"
    printf '900,2000,7\r\n600,1200,1\r\n1300,3450,5\r\n3100,3450,6\r\n2300,3450,8\r\n'
    for _ in $(seq 96); do printf '0,0,0\r\n'; done
}
