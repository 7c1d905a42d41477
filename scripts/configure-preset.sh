#!/usr/bin/env bash
# Configures the build folder of a preset (build/PRESET), run from the repository's root. A folder
# made before the presets chose Ninja is made again, as cmake refuses to change generator.
#   scripts/configure-preset.sh PRESET
set -euo pipefail
preset=$1
cache="build/$preset/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    rm -rf "build/$preset"
fi
cmake --preset "$preset" >/dev/null
