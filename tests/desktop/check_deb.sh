#!/usr/bin/env bash
# Checks what dpkg-buildpackage wrote (scripts/package.sh) as Debian would: lintian finds no error,
# no warning and no hardening or stripping complaint in the .changes and the packages it lists;
# the .deb depends on the libraries, a Japanese gothic font and Qt's Japanese texts and holds what
# a game package holds. Then installs it with dpkg into a private root (against this system's
# installed packages, so its dependencies must hold), starts the program as the desktop entry does,
# and removes the package again: nothing of it is left.
# Usage: check_deb.sh CHANGES_FILE APP_ID
set -euo pipefail
changes=$(realpath "$1")
app_id=$2
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/run_installed.sh"
source "$(dirname "$0")/desktop_metadata.sh"

deb=$(ls "$(dirname "$changes")"/pomuru_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no pomuru_*.deb beside $changes"
grep -q " $(basename "$deb")\$" "$changes" || fail "$changes does not list $(basename "$deb")"

# lintian's information tags on hardening and stripping count as failures too: the programs are
# built with Debian's flags and stripped by debhelper.
# Its status is 2 for an error or warning tag, 1 when it could not check the package.
lintian_status=0
lintian -EvIL +pedantic --fail-on error,warning "$changes" >"$work/lintian.txt" 2>"$work/lintian.err" ||
    lintian_status=$?
[ "$lintian_status" -ne 1 ] || fail "lintian could not run: $(cat "$work/lintian.err")"
if [ "$lintian_status" -ne 0 ] ||
    grep -qE '^[EWIP]: .*(hardening-|binary-has-unneeded-section)' "$work/lintian.txt"; then
    fail "lintian: $(cat "$work/lintian.txt")"
fi
[ ! -s "$work/lintian.txt" ] && lintian_report="no tags" || lintian_report=$(cat "$work/lintian.txt")

info=$(dpkg-deb --info "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
IFS=',' read -ra alternatives <<<"$depends"
needed=("fonts-ipafont-gothic | fonts-japanese-gothic" qt6-translations-l10n libqt6widgets6
    libqt6gui6 libqt6core6 libc6 libstdc++6)
for dependency in "${needed[@]}"; do
    found=
    for alternative in "${alternatives[@]}"; do
        # Without the version: "libc6 (>= 2.34)" is libc6.
        [ "$(sed -E 's/ \([^)]*\)//g; s/^ +//; s/ +$//' <<<"$alternative")" = "$dependency" ] && found=1
    done
    [ -n "$found" ] || fail "Depends lacks \"$dependency\": $depends"
done
grep -q '^ Section: games' <<<"$info" || fail "section: $info"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(
    ./usr/games/pomuru ./usr/games/pomuru-sim
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man6/pomuru.6.gz ./usr/share/man/man6/pomuru-sim.6.gz
    ./usr/share/man/ja/man6/pomuru.6.gz
    ./usr/share/doc/pomuru/copyright ./usr/share/doc/pomuru/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || fail "the .deb lacks $file"
done
! grep -q '^\./usr/bin/' <<<"$contents" || fail "the .deb has programs outside /usr/games: $contents"

# A private dpkg database that knows this system's installed packages, and a root of its own.
admin="$work/dpkg"
root="$work/root"
mkdir -p "$admin/updates" "$admin/info" "$root"
cp /var/lib/dpkg/status "$admin/status"
private_dpkg() {
    local status=0
    dpkg --admindir="$admin" --instdir="$root" --log=/dev/null --force-not-root "$@" \
        >"$work/dpkg.raw" 2>&1 || status=$?
    # The system's packages have no file lists here, which dpkg mentions for each of them.
    grep -v "^dpkg: warning: files list file for package '.*' missing" "$work/dpkg.raw" || true
    return "$status"
}
private_dpkg -i "$deb" >"$work/dpkg.log" || fail "dpkg -i: $(cat "$work/dpkg.log")"

# The menu's way: the desktop entry's Exec line, with its program inside the private root.
entry="$root/usr/share/applications/$app_id.desktop"
validate_desktop_entry "$entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=${exec_line%% *}
options=${exec_line#"$program"}
[[ $program == /usr/games/* ]] || fail "the menu entry starts $program, not a program in /usr/games"
[ -x "$root$program" ] || fail "the menu entry starts $program, which the package does not hold"
# run_installed starts the program from a terminal and as the menu does, with --data-home.
[ "$options" = " --data-home" ] || fail "the menu entry's options are \"$options\""
start_xvfb
run_installed "$root$program"

private_dpkg -r pomuru >"$work/dpkg.log" || fail "dpkg -r: $(cat "$work/dpkg.log")"
left=$(find "$root" -mindepth 1)
[ -z "$left" ] || fail "removing the package left: $left"

echo "PASS: $(basename "$deb") depends on: $depends; lintian: $lintian_report"
