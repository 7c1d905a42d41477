#!/usr/bin/env bash
# Checks a tree that cmake --install wrote into PREFIX: every file is there, the desktop entry, the
# metainfo and the manual pages pass their validators, and the installed program runs under a
# private Xvfb in a folder of its own: it shows its window and stores its tank on SIGTERM, with and
# without --data-home.
# Usage: check_install.sh PREFIX APP_ID
set -euo pipefail
prefix=$(realpath "$1")
app_id=$2
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/run_installed.sh"
source "$here/desktop_metadata.sh"
source "$here/manual_pages.sh"

expected=(
    bin/pomuru bin/pomuru-sim
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    share/man/man6/pomuru.6.gz share/man/man6/pomuru-sim.6.gz share/man/ja/man6/pomuru.6.gz
    share/doc/pomuru/copyright share/doc/pomuru/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "$size x $size" ||
        fail "the ${size}x$size icon is not $size pixels square"
done

check_desktop_metadata "$prefix" "$app_id"
# The menu entry starts the installed program by its name, found on PATH (~/.local/bin after an
# install into ~/.local), with the options run_installed uses for the menu's way.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the menu entry starts ${exec_line%% *}, not installed in bin/"
[ "${exec_line#* }" = "--data-home" ] || fail "the menu entry's options: $exec_line"
check_manual_pages "$prefix"

"$prefix/bin/pomuru" --version | grep -qx "pomuru [0-9]*\.[0-9]*" || fail "pomuru --version"

start_xvfb
run_installed "$prefix/bin/pomuru"
echo "PASS: installed into $prefix, validated, and ran from there"
