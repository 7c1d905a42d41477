#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry, the metainfo and the
# manual page there, and runs the installed program under a private Xvfb in a folder of its own:
# it shows its window and stores its tank on SIGTERM, with and without --data-home.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/run_installed.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"

expected=(
    bin/pomuru bin/pomuru-sim
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    share/man/man6/pomuru.6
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

# SingleMainWindow is a key of the entry format's version 1.5, newer than Debian 12's validator;
# everything else it says counts.
entry_problems=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1 |
    grep -v 'key "SingleMainWindow"' || true)
[ -z "$entry_problems" ] || fail "desktop-file-validate: $entry_problems"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "desktop entry's icon"
grep -q "<id>$app_id</id>" "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo launchable"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/pomuru.6" 2>&1 >"$work/man.txt")
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"
for topic in pomuru.dat pomuru.dat.broken XDG_RUNTIME_DIR SIGTERM --data-home --dir; do
    grep -qF -- "$topic" "$work/man.txt" || fail "the manual page does not mention $topic"
done

"$prefix/bin/pomuru" --version | grep -qx "pomuru [0-9]*\.[0-9]*" || fail "pomuru --version"

start_xvfb
run_installed "$prefix/bin/pomuru"
echo "PASS: installed into $prefix, validated, and ran from there"
