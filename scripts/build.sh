#!/usr/bin/env bash
# Configures and builds one preset ("default"; "asan" for the sanitizer build; "play" for the
# game without its tests): the targets named after it, or everything.
# CMake's warnings are shown (one may say that a whole suite is not built); its progress lines
# are not. A failure ends with one line that says what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
# Qt 6.8's tools (moc, lrelease) switch a locale that is not UTF-8 to one that is, and say so each
# time: on a machine where no locale is set, the build takes the one they would switch to.
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then
    export LC_CTYPE=C.UTF-8
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --preset "$preset" >"$log" 2>&1; then
    grep -v '^-- ' "$log" >&2 || true
    echo "Configuring the '$preset' preset failed: CMake's messages are above." >&2
    exit 1
fi
grep -v '^-- ' "$log" | grep -v '^Preset CMake variables:$\|^  CMAKE_BUILD_TYPE=\|^  PONDRIGO_SANITIZE=\|^  PONDRIGO_BUILD_TESTS=\|^$' || true
targets=()
for target in "$@"; do targets+=(--target "$target"); done
if ! cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"; then
    echo "Building ${*:-everything} with the '$preset' preset failed: the compiler's messages are above." >&2
    exit 1
fi
