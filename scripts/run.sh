#!/usr/bin/env bash
# Builds pomuru and its tools (optimised, without the tests) into build/run and starts pomuru in
# the directory this script was called from, which is where the tank file pomuru.dat is kept.
# Arguments go to pomuru (scripts/run.sh --help lists them).
set -euo pipefail
here=$(pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)

# What building says goes to standard error: standard output is pomuru's own (--version, --help).
"$repo/scripts/install-deps.sh" >&2
"$repo/scripts/plain-build.sh" >&2
cd "$here"
exec "$repo/build/run/src/app/pomuru" "$@"
