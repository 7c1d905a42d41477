#!/usr/bin/env bash
# The quick loop while changing code: builds one configuration where it stands (only what changed
# is rebuilt) and runs the tests whose names match a pattern.
#   scripts/dev-test.sh [--asan] [PATTERN]
#   scripts/dev-test.sh Waterflow          release build, tests matching "Waterflow"
#   scripts/dev-test.sh --asan 'Tick|Bubble'
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
if [ "${1:-}" = "--asan" ]; then
    preset=asan
    shift
fi
pattern=${1:-}

[ -f "build/$preset/CMakeCache.txt" ] &&
    grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "build/$preset/CMakeCache.txt" ||
    scripts/configure-preset.sh "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
if [ -n "$pattern" ]; then
    ctest --preset "$preset" -j "$(nproc)" -R "$pattern"
else
    ctest --preset "$preset" -j "$(nproc)"
fi
