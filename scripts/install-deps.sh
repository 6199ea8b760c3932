#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages of one profile, on any system of Debian's family
# (ID or ID_LIKE of debian in /etc/os-release); tried on Debian 12 (bookworm), 13 (trixie) and
# testing (forky, which unstable shares); each profile takes in the one before it:
#   play         build and run the game (scripts/play.sh)
#   test         build and run every test and benchmark, pack the game and check the package
#                (scripts/test.sh, .ci/run, scripts/check-package.sh);
#                the profile when none is named
#   stress       the rules under libFuzzer (scripts/stress.sh)
#   screenshots  drive the game on Xvfb and save what it shows (scripts/screenshots.sh); play + this
#   windows      cross-build the game for Windows and test it under Wine (scripts/windows.sh);
#                test + this
# Packages already present are left alone; nothing is fetched when all are there. Recommended
# packages are not installed: the game and every test run without them.
# The README's table of what each profile costs on a fresh machine comes from
# `apt-get install --no-install-recommends -s` of these lists.
set -euo pipefail

profile=${1:-test}

play=(
    g++ make cmake         # the compiler and the build
    pkg-config             # finds xkbcommon for CMake
    qt6-base-dev           # Qt Widgets; brings the xcb platform and the GIF and PNG readers
    qt6-wayland            # the game on a Wayland desktop
    qt6-base-private-dev   # Qt's Wayland window, to tell the compositor the fixed size
    libwayland-dev libwayland-bin wayland-protocols # the xdg-shell requests that carry it
    libx11-dev             # the X11 calls: detectable auto-repeat, the end when the X server goes
    libxkbcommon-dev libxkbcommon-x11-dev # reading a key's letter from the keymap, X11's live one
    xkb-data               # the US keymap that keys are read against on Wayland
    fonts-dejavu-core      # the font the windows' texts are drawn in
    qt6-tools-dev qt6-l10n-tools # lupdate and lrelease, and CMake's qt_add_translations: the catalogues built in
    dpkg-dev               # dpkg-buildflags: Debian's hardening flags, in every build but the sanitizers'
)
test=(
    libgtest-dev libgmock-dev # the tests
    libbenchmark-dev          # the calibration loop benchmark
    xvfb                      # the X server the end-to-end tests and benchmarks start
    libxtst-dev               # XTest: the end-to-end tests press keys and click
    libxdamage-dev            # the play benchmark sees the game's first frame drawn
    x11-xkb-utils             # setxkbmap: the keyboard layout tests set layouts on Xvfb
    openbox                   # the window manager tests
    weston                    # the Wayland tests' and the kiosk tests' compositor
    sway grim                 # the Wayland tests' second compositor and its screenshots
    cage                      # the kiosk tests' second compositor
    kwin-wayland kwin-style-breeze plasma-wayland-protocols # KDE Plasma's compositor, its frames, its fake input
    mutter                    # GNOME's compositor
    pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base # mutter's screen cast, read as a screenshot
    strace                    # the abuse tests list what the game opens
    gdb                       # the backtraces of a game that should have ended, in a failing test's report
    dbus-daemon               # the real-server tests' session bus, as on a desktop (dbus-send with it)
    desktop-file-utils appstream # validate the desktop entry and the metainfo
    appstream-compose         # appstreamcli compose: the software catalog's view of the installed game
    binutils-mingw-w64-i686   # windres compiles the Windows version record for its test
    file                      # cpack's Debian package (.ci/run): dependencies, stripping
    lintian                   # checks the Debian package against Debian's policy (.ci/run)
    mmdebstrap                # the clean Debian 12 root the package check installs the package in
    x11-utils                 # xwininfo: the package check's window list on Xvfb
    gettext                   # xgettext, msgfmt, msgcmp: the desktop entry's and the metainfo's translations
    fonts-vlgothic            # the Japanese letters the translation tests draw, in the font the package recommends
    libatspi2.0-dev at-spi2-core # the accessibility tests' screen reader and accessibility bus
)
stress=(
    clang libclang-rt-dev # libFuzzer with ASan and UBSan for the rules
)
windows=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 # the compiler for 64-bit Windows, its linker and windres
    ninja-build               # builds Qt for Windows
    googletest                # GoogleTest's source, built for Windows with the tests
    wine wine64               # runs the Windows build's tests and plays the Windows game
    nsis                      # makensis: the Windows installer
)
screenshots=(
    xvfb        # the display the screenshots are taken on
    xdotool     # finds the windows, clicks and presses keys
    imagemagick # import: takes the screenshots
)

# The lists hold for every release tried; the game's workarounds for Qt 6.4's faults, which
# declare the few private classes of Qt's Wayland client they need (Debian 12 ships no headers of
# them), are not built for Debian 13's Qt 6.8 or testing's 6.11, which have none of those faults.
# Where a tried release names a package otherwise, it is said here, as RELEASE:NAME=ITS_NAME:
renamed=(
    forky:pkg-config=pkgconf # pkg-config is only a transitional package for pkgconf there
)
# The releases tried, oldest first: a release not among them (an Ubuntu, a derivative, a Debian
# newer than these) is given the newest one's lists. Debian unstable calls itself testing's name.
tried=(bookworm trixie forky)

case "$profile" in
play) packages=("${play[@]}") ;;
test) packages=("${play[@]}" "${test[@]}") ;;
stress) packages=("${play[@]}" "${test[@]}" "${stress[@]}") ;;
screenshots) packages=("${play[@]}" "${screenshots[@]}") ;;
windows) packages=("${play[@]}" "${test[@]}" "${windows[@]}") ;;
*) echo "Unknown profile '$profile': play, test, stress, screenshots or windows." >&2; exit 2 ;;
esac

# Installing needs apt on a system of Debian's family; the lists alone (--list) are for any.
system="a system without /etc/os-release" family="" release=""
if [ -r /etc/os-release ]; then
    system=$(. /etc/os-release && echo "${PRETTY_NAME:-${ID:-an unnamed system}}")
    family=$(. /etc/os-release && echo " ${ID:-} ${ID_LIKE:-} ")
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
fi
if [ "${2:-}" != --list ]; then
    why=""
    [[ "$family" == *" debian "* ]] || why="not of Debian's family"
    [ -n "$why" ] || command -v apt-get >/dev/null || why="without apt-get"
    if [ -n "$why" ]; then
        echo "This is $system, $why: nothing installed ('$0 $profile --list' lists the Debian packages)." >&2
        exit 2
    fi
fi
if [[ " ${tried[*]} " != *" $release "* ]]; then
    release=${tried[-1]}
    echo "This is $system, which these lists were not tried on: using those of Debian testing ($release)." >&2
fi

for rename in "${renamed[@]}"; do
    [ "${rename%%:*}" = "$release" ] || continue
    rename=${rename#*:}
    for i in "${!packages[@]}"; do
        [ "${packages[$i]}" = "${rename%%=*}" ] && packages[i]=${rename#*=}
    done
done
if [ "${2:-}" = --list ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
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
echo "Installing ($profile): ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
