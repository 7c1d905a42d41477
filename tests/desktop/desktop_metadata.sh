# The desktop entry and the AppStream metainfo of an installed tree, checked by the tools a
# distribution checks them with. Needs xvfb.sh sourced (for $work and fail).
# Call check_desktop_metadata PREFIX APP_ID.

# Runs "$@" without a display or session bus: given a display and no bus, GLib's tools start a
# bus of their own on it (dbus-launch) that outlives the check on the user's desktop.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        GIO_USE_VFS=local "$@"
}

# Fails when the command "$@" fails or prints a line that starts with one of Debian's hint
# letters for errors and warnings (E:, W:) or a compose hint.
run_validator() {
    local out status=0
    out=$(without_display "$@" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with $status: $out"
    ! grep -qE '^(E|W): ' <<<"$out" || fail "$*: $out"
}

# desktop-file-validate on entry $1. SingleMainWindow is a key of the entry format's version 1.5,
# newer than Debian 12's validator; everything else it says counts.
validate_desktop_entry() {
    local problems
    problems=$(desktop-file-validate "$1" 2>&1 | grep -v 'key "SingleMainWindow"' || true)
    [ -z "$problems" ] || fail "desktop-file-validate: $problems"
}

check_desktop_metadata() {
    local prefix=$1 app_id=$2
    local entry="$prefix/share/applications/$app_id.desktop"
    local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    validate_desktop_entry "$entry"
    run_validator appstreamcli validate --no-net --pedantic "$metainfo"
    run_validator appstream-util validate-relax --nonet "$metainfo"
    grep -qx "Icon=$app_id" "$entry" || fail "desktop entry's icon"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo launchable"

    # Composed into a catalog as a software centre's would be: the entry, the metainfo and the
    # icons join into one component with its icon, and the composer has nothing to say.
    local catalog="$work/catalog"
    rm -rf "$catalog"
    run_validator appstream-compose --prefix="$prefix" --output-dir="$catalog" \
        --icons-dir="$catalog/icons" --origin=pomuru "$app_id"
    zcat "$catalog/pomuru.xml.gz" >"$work/catalog.xml"
    grep -q "<id>$app_id</id>" "$work/catalog.xml" || fail "the catalog lacks $app_id"
    grep -q '<icon type="cached"' "$work/catalog.xml" || fail "the catalog has no icon for $app_id"
    # AppStream's own composer (package appstream-compose) must compose the tree without a hint,
    # but one: Debian 12's AppStream 0.16 does not know the newer <developer> tag yet, and reports
    # it as an unknown tag of severity info. Every other hint fails.
    [ -x /usr/libexec/appstreamcli-compose ] ||
        fail "appstreamcli compose is missing (package appstream-compose)"
    without_display appstreamcli compose --no-net --origin=pomuru --prefix=/ --result-root="$work/compose" \
        --hints-dir="$work/compose/hints" "$prefix" >"$work/compose.log" 2>&1 ||
        fail "appstreamcli compose: $(cat "$work/compose.log")"
    local hints
    # The hints file lists every tag the composer knows, then, after "- Unit:", what it found.
    hints=$(sed -n '/^- Unit:/,$p' "$work/compose/hints/pomuru.hints.yaml" 2>/dev/null |
        awk '$1 == "-" && $2 == "tag:" { if (t) print t; t = $3 }
             $1 == "hint:" { t = t " " $2 }
             END { if (t) print t }' | grep -vx 'asv-unknown-tag developer' || true)
    [ -z "$hints" ] || fail "appstreamcli compose gave hints: $hints"
}
