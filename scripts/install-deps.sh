#!/usr/bin/env bash
# Installs the Debian packages pomuru needs to build, test and run; does nothing when all are present.
set -euo pipefail

# Build and test: compiler, CMake, Qt, GoogleTest, Google Benchmark, and the X client library
# through which windows ask the window manager for their place. Run: the Japanese gothic font the
# windows use, Qt's Japanese texts and its Wayland plugin. The desktop checks: a private X server
# with a window manager and the tools that drive and look at windows, a session manager (xsm) and
# the ICE key tool it runs, a Wayland compositor, the
# desktop-file and AppStream validators, man, and what CPack needs to compute the package's
# dependencies. The language tests: Qt's lupdate and lrelease (the English texts are built with
# lrelease), two more Japanese gothics to fit every text under, and the locales of their table.
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
    libxcb1-dev pkg-config
    xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick weston xwayland
    x11-session-utils
    desktop-file-utils appstream man-db dpkg-dev file
    qt6-l10n-tools fonts-noto-cjk fonts-vlgothic locales
)

# The locales the language tests start the program in.
locales=(ja_JP.UTF-8 en_US.UTF-8 de_DE.UTF-8)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
missing_locales=()
for l in "${locales[@]}"; do
    # locale -a spells them ja_JP.utf8.
    if ! locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8"; then
        missing_locales+=("$l")
    fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Missing, and neither root nor sudo is available: ${missing[*]} ${missing_locales[*]}" >&2
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
    echo "Generating the locales: ${missing_locales[*]}"
    for l in "${missing_locales[@]}"; do
        # Uncomment the locale's line in /etc/locale.gen, or add it.
        if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
            "${sudo[@]}" sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
        elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${sudo[@]}" locale-gen
fi
