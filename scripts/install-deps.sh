#!/usr/bin/env bash
# Installs, through apt-get, whatever the game needs to build, run and be tested on Debian 12.
# Packages already present are left alone; nothing is fetched when all are there.
# "install-deps.sh screenshots" also installs what scripts/screenshots.sh drives the game with.
set -euo pipefail

packages=(
    cmake g++ make pkg-config dpkg-dev file
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev fonts-dejavu-core
    libx11-dev libxtst-dev libxdamage-dev libxkbcommon-dev libxkbcommon-x11-dev
    x11-xkb-utils xkb-data
    dbus-daemon
    xvfb openbox weston qt6-wayland sway grim libwayland-dev libwayland-bin wayland-protocols
    kwin-wayland kwin-style-breeze plasma-wayland-protocols
    mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
    desktop-file-utils appstream
    binutils-mingw-w64-i686
    clang libclang-rt-14-dev strace
)
if [ "${1:-}" = screenshots ]; then
    packages+=(xdotool imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
