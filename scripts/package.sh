#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage (debian/), as a packager would, from a copy of
# this tree's files in a temporary folder, so that neither the tree nor any build folder in it is
# touched. Writes into the folder given, or the current one: pomuru_VERSION_ARCH.deb (install it
# with: sudo apt install ./pomuru_*.deb), its debug symbols pomuru-dbgsym_VERSION_ARCH.deb, the
# .changes and .buildinfo files that describe the build, and the build's log
# pomuru_VERSION_ARCH.build.
#   scripts/package.sh [OUTPUT_FOLDER]
set -euo pipefail
out=$(realpath "${1:-.}")
repo=$(cd "$(dirname "$0")/.." && pwd)

"$repo/scripts/install-deps.sh" --package

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
tree="$work/pomuru-$version"
"$repo/scripts/copy-tree.sh" "$tree"

log="$out/pomuru_${version}_$arch.build"
echo "Building pomuru $version with dpkg-buildpackage (log: $log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -b -J"$(nproc)") >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
for file in "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo; do
    cp "$file" "$out/"
    echo "$out/$(basename "$file")"
done
echo "$log"
