#!/usr/bin/env bash
# Builds the program and its tools as a user or a packager would, into build/run (or the folder
# given): plain cmake without a preset, so that warnings stay warnings, an optimised build, and
# BUILD_TESTING=OFF with GoogleTest and Google Benchmark made unfindable, so that the program's
# build cannot quietly come to need a test library. Only what changed is rebuilt.
#   scripts/plain-build.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/run}
generator=Ninja
command -v ninja >/dev/null || generator="Unix Makefiles"
# cmake refuses to change a build folder's generator.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake -S . -B "$build" -G "$generator" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_UNITY_BUILD=OFF -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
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
cmake --build "$build" -j "$(nproc)"
for program in src/app/pomuru tools/pomuru-sim; do
    if [ ! -x "$build/$program" ]; then
        echo "plain build: $program was not built" >&2
        exit 1
    fi
done
