# The one way the shell scripts start a private X server; source it.
#   xvfb_display FOLDER SIZE [Xvfb options...]
# Starts Xvfb with one screen of SIZE (WIDTHxHEIGHTxDEPTH) on a free display, without TCP and
# without resetting when its last client goes (settings such as Xft.dpi outlive the client that
# set them), its messages in FOLDER/xvfb.log. Sets xvfb_pid, which the caller ends, and exports
# DISPLAY; returns 1 when the server did not say its display within 10 s, or ended.
xvfb_display() {
    local folder=$1 size=$2
    shift 2
    : >"$folder/xvfb.display"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "$@" 3>"$folder/xvfb.display" \
        2>"$folder/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [ -s "$folder/xvfb.display" ]; then
            DISPLAY=":$(tr -d '[:space:]' <"$folder/xvfb.display")"
            export DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
