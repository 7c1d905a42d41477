#!/usr/bin/env bash
# Installs what is missing, builds from scratch in both developer configurations and runs every
# test in each, then takes a fresh clone through the README's paths: run, install, package,
# remove (tests/desktop/check_fresh_clone.sh). Stops at the first stage that fails, and says how
# long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test

jobs=$(nproc)
for preset in release asan; do
    echo "=== $preset ==="
    started=$SECONDS
    rm -rf "build/$preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    built=$SECONDS
    ctest --preset "$preset" -j "$jobs"
    echo "=== $preset: built in $((built - started)) s, tested in $((SECONDS - built)) s ==="
done
echo "=== a fresh clone, as the README takes it ==="
started=$SECONDS
bash tests/desktop/check_fresh_clone.sh .
echo "=== the fresh clone's paths took $((SECONDS - started)) s; the whole test command $SECONDS s ==="
