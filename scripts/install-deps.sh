#!/usr/bin/env bash
# Installs the Debian packages pomuru needs to build, test and run; does nothing when all are present.
set -euo pipefail

# Build and test: compiler, CMake, Qt, GoogleTest, Google Benchmark, and the X client library
# through which windows ask the window manager for their place. Run: the Japanese gothic font the
# windows use, Qt's Japanese texts and its Wayland plugin. The desktop checks: a private X server,
# the window managers of the common desktops (openbox; mutter for GNOME, kwin_x11 with the frames
# of its Breeze style for KDE Plasma, xfwm4 for XFCE) and the session bus two of them want, the
# tools that drive and look at windows, a session manager (xsm) and the ICE key tool it runs, a
# Wayland compositor, the desktop-file and AppStream validators, man, and what CPack needs to
# compute the package's dependencies.
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
    libxcb1-dev pkg-config
    xvfb openbox mutter kwin-x11 kwin-style-breeze xfwm4 dbus-daemon dbus-x11
    xdotool x11-utils x11-xserver-utils imagemagick weston xwayland
    x11-session-utils
    desktop-file-utils appstream man-db dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
