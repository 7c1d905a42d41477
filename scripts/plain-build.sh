#!/usr/bin/env bash
# Builds as a user or a packager would: plain cmake without a preset (so warnings stay warnings),
# BUILD_TESTING=OFF, and GoogleTest and Google Benchmark made unfindable, so that the program's
# build cannot quietly come to need a test library.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/plain
rm -rf "$build"
cmake -S . -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
commands="$build/compile_commands.json"
if ! grep -q -- '-Wall -Wextra -Wpedantic' "$commands"; then
    echo "plain build: the warnings are not on" >&2
    exit 1
fi
if grep -qE -- '-Werror( |"|$)' "$commands"; then
    echo "plain build: warnings are errors, which only the developer presets may ask for" >&2
    exit 1
fi
if [ -e "$build/tests" ] || [ -e "$build/bench" ]; then
    echo "plain build: BUILD_TESTING=OFF still configured tests or benchmarks" >&2
    exit 1
fi
cmake --build "$build" -j "${1:-$(nproc)}"
for program in src/app/pomuru tools/pomuru-sim; do
    if [ ! -x "$build/$program" ]; then
        echo "plain build: $program was not built" >&2
        exit 1
    fi
done
echo "plain build without test libraries: built"
