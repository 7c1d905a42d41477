#!/usr/bin/env bash
# Installs what is missing, builds from scratch in both configurations and runs every test in each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test

jobs=$(nproc)
for preset in release asan; do
    echo "=== $preset ==="
    rm -rf "build/$preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
