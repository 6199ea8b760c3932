#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default
game=build/default/windows/pondrigo
if [ ! -x "$game" ]; then
    echo "The game window is not built yet: only the rules and their tests exist so far."
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
    exit 1
fi
exec "$game"
