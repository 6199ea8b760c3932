#!/usr/bin/env bash
# The one test command: installs what testing needs (the "test" profile), builds everything,
# and runs every test.
# Pass "asan" to run the same tests on the AddressSanitizer + UBSan build; what follows the preset
# goes to ctest ("bash scripts/test.sh default -R OnePlayer").
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
bash scripts/install-deps.sh test
bash scripts/build.sh "$preset"
# The window tests run without a display on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export XDG_RUNTIME_DIR
ctest --preset "$preset" "$@"
