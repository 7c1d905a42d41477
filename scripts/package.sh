#!/usr/bin/env bash
# Builds the Debian package pomuru_VERSION_ARCH.deb (release build) into the folder given, or the
# current one; install it with: sudo apt install ./pomuru_*.deb
set -euo pipefail
out=$(realpath "${1:-.}")
repo=$(cd "$(dirname "$0")/.." && pwd)

"$repo/scripts/install-deps.sh" --package
cd "$repo"
scripts/configure-preset.sh release
cmake --build build/release -j "$(nproc)" --target pomuru pomuru-sim >/dev/null
cpack -G DEB --config build/release/CPackConfig.cmake -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
ls "$out"/pomuru_*.deb
