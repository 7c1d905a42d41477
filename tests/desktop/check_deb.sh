#!/usr/bin/env bash
# Builds the .deb with CPack, checks its dependencies and contents, and runs the program from the
# unpacked package under a private Xvfb as check_install.sh does.
# Usage: check_deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/run_installed.sh"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/pomuru_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no .deb: $(cat "$work/cpack.log")"

info=$(dpkg-deb --info "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for needed in fonts-ipafont-gothic libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q '^ Section: games' <<<"$info" || fail "section: $info"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(
    ./usr/bin/pomuru ./usr/bin/pomuru-sim
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man6/pomuru.6
)
for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || fail "the .deb lacks $file"
done

dpkg-deb -x "$deb" "$work/root"
start_xvfb
run_installed "$work/root/usr/bin/pomuru"
echo "PASS: $(basename "$deb") depends on: $depends"
