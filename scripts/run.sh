#!/usr/bin/env bash
# Builds pomuru and its tools (optimised, without the tests) into build/run and starts pomuru in
# the directory this script was called from, which is where the tank file pomuru.dat is kept.
# Arguments go to pomuru (scripts/run.sh --help lists them).
set -euo pipefail
here=$(pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)

"$repo/scripts/install-deps.sh"
"$repo/scripts/plain-build.sh"
cd "$here"
exec "$repo/build/run/src/app/pomuru" "$@"
