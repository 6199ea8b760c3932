#!/usr/bin/env bash
# The game for Windows, cross-built here on Debian 12 or 13:
#   installs what it needs from Debian (the "windows" profile), builds a static Qt for Windows
#   from Debian's own source once (scripts/windows/build-qt.sh keeps it in a cache outside the
#   build tree), builds the game and its tests into build/win64/ and runs the tests under Wine,
#   then plays the real game under Wine on Xvfb (the Wine row of the desktop table, by the Linux
#   build's rig in build/wine-row/) and proves its installer in a clean Wine prefix.
# build/win64/windows/pondrigo.exe is the game: a 64-bit Windows GUI program that needs nothing
# beside it. What follows the command goes to both ctest runs ("bash scripts/windows.sh -R Crash").
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/install-deps.sh windows
qt=$(bash scripts/windows/build-qt.sh)
echo "Qt for Windows ready after $((SECONDS - started)) s: $qt"

build=build/win64
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" >"$log" 2>&1; then
    grep -v '^-- ' "$log" >&2 || true
    echo "Configuring the Windows build failed: CMake's messages are above." >&2
    exit 1
fi
grep -v '^-- ' "$log" || true
if ! cmake --build "$build" --parallel "$(nproc)"; then
    echo "Building the Windows game failed: the compiler's messages are above." >&2
    exit 1
fi
echo "Built $build/windows/pondrigo.exe ($(stat -c %s "$build/windows/pondrigo.exe") bytes) after $((SECONDS - started)) s"
# A choice of tests may find none in one of the two runs.
no_tests=error
[ $# -eq 0 ] || no_tests=ignore
ctest --test-dir "$build" --output-on-failure --no-tests=$no_tests -j "$(nproc)" "$@"
echo "The Windows build's tests passed under Wine after $((SECONDS - started)) s"

# The real game, played under Wine as the Wine row of the desktop table: the rig that plays every
# desktop is the Linux build's, in a build tree of its own that names the Windows game.
rig=build/wine-row
if ! cmake -S . -B "$rig" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPONDRIGO_WINDOWS_GAME="$PWD/$build/windows/pondrigo.exe" >"$log" 2>&1; then
    grep -v '^-- ' "$log" >&2 || true
    echo "Configuring the Linux build that plays the Windows game failed: CMake's messages are above." >&2
    exit 1
fi
grep -v '^-- ' "$log" || true
if ! cmake --build "$rig" --parallel "$(nproc)" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Building the Linux build that plays the Windows game failed: the compiler's messages are above." >&2
    exit 1
fi
ctest --test-dir "$rig" -L wine --output-on-failure --no-tests=$no_tests "$@"
echo "The Windows game passed the Wine row of the desktop table after $((SECONDS - started)) s"
installer=("$build"/pondrigo-*-windows-x86_64-setup.exe)
echo "Installer: ${installer[0]} ($(stat -c %s "${installer[0]}") bytes); zip: $(ls "$build"/pondrigo-*-windows-x86_64.zip)"
bash scripts/check-windows-installer.sh "${installer[0]}"
echo "The installer passed its check in a clean Wine prefix after $((SECONDS - started)) s"
