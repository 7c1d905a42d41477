#!/usr/bin/env bash
# Takes docs/pocket-mode-<manager>.png: the mini window in pocket mode under each window manager
# the desktop tests run (openbox, mutter, kwin_x11, xfwm4), each on a private X server, as the
# pocket-mode rows of the client-area test leave it.
#   scripts/pocket-screenshots.sh [build directory, build/release by default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/tests/pomuru_desktop_tests" ] || cmake --build "$build" --target pomuru_desktop_tests
POMURU_SCREENSHOT_DIR="$PWD/docs" "$build/tests/pomuru_desktop_tests" \
    --gtest_filter='Managers/ClientArea.HoldsTheWholeViewUnderTheManagersFrame/Pocket_*'
ls -l docs/pocket-mode-*.png
