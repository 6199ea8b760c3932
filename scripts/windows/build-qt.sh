#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's own source of qt6-base, once, into a cache
# outside the build tree; prints the folder it is installed in.
#   bash scripts/windows/build-qt.sh
# The cache is keyed by Qt's release (the one Debian's qt6-base-dev here carries: Qt's host tools,
# moc, rcc and uic, must be of the same release) and by a hash of this recipe and its toolchain
# file, so that a second run reuses it and a changed recipe builds anew. PONDRIGO_CACHE names
# another cache folder. Nothing is fetched but Debian's source package, through apt, from the
# release's own archive.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
qt_release=${qt_version%%+*}
recipe_hash=$( (cat "$here/build-qt.sh" "$here/mingw-w64-x86_64.cmake") | sha256sum | cut -c1-12)
cache=${PONDRIGO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pondrigo}
prefix=$cache/qt-$qt_release-windows-x86_64-$recipe_hash
if [ -f "$prefix/.complete" ]; then
    echo "Qt $qt_release for Windows: in the cache, $prefix" >&2
    echo "$prefix"
    exit 0
fi
echo "Qt $qt_release for Windows: not in the cache; building it from Debian's source (about 35 min on two cores)" >&2

work=$cache/work-$qt_release-$recipe_hash
rm -rf "$work" "$prefix"
mkdir -p "$work/lists/partial"

# Debian's source of the release this machine runs, read through a source list of our own, so
# that the system's apt configuration is left as it is.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$work/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main
LIST
apt_own=(-o Dir::Etc::SourceParts=/dev/null -o "Dir::Etc::sourcelist=$work/sources.list"
    -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
apt-get "${apt_own[@]}" update -q >&2
(cd "$work" && apt-get "${apt_own[@]}" source --download-only "qt6-base=$qt_version" >&2)
mkdir -p "$work/src"
tar -xf "$work"/qt6-base_*.orig.tar.xz -C "$work/src" --strip-components=1

# The toolchain is copied beside Qt: Qt's own qt.toolchain.cmake, which the game's build uses,
# loads it by this path.
mkdir -p "$prefix"
cp "$here/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"

options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake"
    -DQT_HOST_PATH=/usr
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # What the game does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
    -DFEATURE_vulkan=OFF
    # Debian's +dfsg source leaves out src/3rdparty/wintab, whose header is not free; the game
    # takes no tablet input.
    -DFEATURE_tabletevent=OFF
    # Qt's own copies of the libraries a Windows build needs.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    # MinGW's runtime linked into every program, so that the game needs no DLL beside it.
    -DCMAKE_EXE_LINKER_FLAGS=-static
)
cmake -S "$work/src" -B "$work/build" "${options[@]}" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
