#!/usr/bin/env bash
# Takes the pictures of every window in Japanese and in English (LANGUAGE=ja, LANGUAGE=en) under a
# private Xvfb with openbox, into docs/: the tank window, its menus open, the status and about
# windows, the reset and delete questions, and pocket mode with its pop-up menu, as en-NAME.png and
# in Japanese as ja-NAME.png, or under the names the README and the metainfo have long used
# (screenshot.png, status-window.png, about-window.png, pocket-mode.png). Needs a release build. The clicks are placed for the default fonts (IPA's proportional
# gothic) at 96 dpi.
#   scripts/window-screenshots.sh [ja|en ...]   (both languages by default)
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
    local name=$lang-$1 left=$2 top=$3 width=$4 height=$5
    case $name in
        ja-tank-window) name=screenshot ;;
        ja-status-window | ja-about-window | ja-pocket-mode) name=${name#ja-} ;;
    esac
    shift 5
    mkdir -p "$work/$name"
    tank 60 20 >"$work/$name/pomuru.dat"
    (cd "$work/$name" && exec env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY \
        LANGUAGE="$lang" "$program") >/dev/null 2>&1 &
    local pid=$!
    local wid
    wid=$(xdotool search --sync --onlyvisible --all --pid "$pid" --name "^$tank_title\$" | head -1)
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

# waits for the window of this title
shows() { xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null; sleep 0.7; }
menus() { click 1 "$settings_x" 7; xdotool mousemove $((X + 50)) $((Y + 50)); sleep 0.7; }
status() { click 1 "$status_x" 7; shows "$status_title"; }
about() { click 1 "$about_x" 7; shows "$about_title"; }
reset_question() { click 1 "$settings_x" 7; click 1 50 28; shows "$reset_title"; }
# The stone's icon, where the tank file puts it.
delete_question() { click 3 154 273; sleep 1; }
pocket() {
    click 1 "$settings_x" 7
    click 1 60 72
    sleep 1
    click 3 30 30    # the mini window stands at the tank window's corner
    click 1 40 40    # its pop-up's first menu
}

languages=("$@")
((${#languages[@]})) || languages=(ja en)
for lang in "${languages[@]}"; do
    # The middles of the menu titles 設定, 状態を見る and ぽむる, and the windows' titles.
    case $lang in
        ja) settings_x=22 status_x=113 about_x=212
            tank_title=ぽむる status_title=水槽の状態 about_title=ﾊﾞｰｼﾞｮﾝ情報 reset_title=ぽむるの初期化 ;;
        en) settings_x=32 status_x=127 about_x=220
            tank_title=pomuru status_title="Tank status" about_title="About pomuru" reset_title="Reset pomuru" ;;
        *) echo "no pictures for the language $lang (ja or en)" >&2; exit 2 ;;
    esac
    shot tank-window -1 -22 274 340 true
    shot menus -10 -22 330 340 menus
    shot status-window -20 -22 330 340 status
    shot about-window -10 -22 330 340 about
    shot reset-question -10 -22 330 340 reset_question
    shot delete-question -10 -22 330 340 delete_question
    shot pocket-mode -10 -22 330 340 pocket
done
