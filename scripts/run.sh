#!/usr/bin/env bash
# Builds pomuru (release) and starts it in the directory this script was called from,
# which is where the tank file pomuru.dat is kept.
set -euo pipefail
here=$(pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)

"$repo/scripts/install-deps.sh"
(cd "$repo" && scripts/configure-preset.sh release && cmake --build build/release -j "$(nproc)" --target pomuru)
cd "$here"
exec "$repo/build/release/src/app/pomuru" "$@"
