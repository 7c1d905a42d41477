#!/usr/bin/env bash
# Installs the Debian packages pomuru needs; does nothing when all are present.
#   scripts/install-deps.sh          what building and running need (scripts/run.sh), no test tools
#   scripts/install-deps.sh --package  and what making the .deb needs (scripts/package.sh)
#   scripts/install-deps.sh --test     and what the tests and desktop checks need (scripts/test.sh)
#   scripts/install-deps.sh --more-managers  and five further window managers, for measuring the
#                                      desktop tables under them (POMURU_MORE_MANAGERS=1 ctest)
set -euo pipefail

# Building and running: compiler, CMake, Ninja, Qt, the X client library through which windows
# ask the window manager for their place, Qt's lrelease (the English texts are compiled into the
# program); the Japanese gothic font the windows use, Qt's Japanese texts and its Wayland plugin.
run_packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libxcb1-dev libxcb-shm0-dev pkg-config qt6-l10n-tools
    fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
)

# Making the .deb (debian/control's Build-Depends, which dpkg-buildpackage checks): Debian's
# packaging tools, and GoogleTest, as the package's build runs the tests.
package_packages=(
    dpkg-dev debhelper devscripts
    libgtest-dev libgmock-dev googletest
)

# The tests and the desktop checks: Google Benchmark, file (the icons' sizes), a private X
# server, the window managers of the common desktops (openbox; mutter for GNOME, kwin_x11 with the frames of its Breeze style for KDE Plasma,
# xfwm4 for XFCE) and the session bus two of them want, the tools that drive and look at windows,
# Xorg with its dummy video driver for two monitors, a session manager (xsm) and the ICE key tool
# it runs, a Wayland compositor, man and the locales it reads the manual pages in, the checkers of
# the desktop entry, the AppStream metainfo (and its composer) and the package, two more
# Japanese gothics every text is fitted under, and the accessibility bus with a client that reads
# the windows as a screen reader does.
test_packages=(
    libbenchmark-dev file
    xvfb openbox mutter kwin-x11 kwin-style-breeze xfwm4 dbus-daemon dbus-x11
    xdotool x11-utils x11-xserver-utils imagemagick weston xwayland
    x11-session-utils xserver-xorg-core xserver-xorg-video-dummy
    man-db locales
    desktop-file-utils appstream appstream-util appstream-compose lintian
    fonts-noto-cjk fonts-vlgothic
    at-spi2-core gir1.2-atspi-2.0 python3-gi
)

# Further window managers the desktop tables can be measured under, which the test command does not
# need: MATE's marco and Cinnamon's muffin with the settings schemas they read at start, GNOME
# Flashback's metacity, IceWM and Fluxbox.
more_manager_packages=(
    marco mate-settings-daemon-common muffin cinnamon-settings-daemon metacity icewm fluxbox
)

# The locales the tests read and run in (with --test and --more-managers).
locales=(ja_JP.UTF-8 en_US.UTF-8 de_DE.UTF-8)

packages=("${run_packages[@]}")
wanted_locales=()
case "${1:-}" in
    "") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --test)
        packages+=("${package_packages[@]}" "${test_packages[@]}")
        wanted_locales=("${locales[@]}")
        ;;
    --more-managers)
        packages+=("${package_packages[@]}" "${test_packages[@]}" "${more_manager_packages[@]}")
        wanted_locales=("${locales[@]}")
        ;;
    *)
        echo "usage: $0 [--package | --test | --more-managers]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
missing_locales=()
for l in "${wanted_locales[@]}"; do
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
