#!/usr/bin/env bash
# Installs what playing needs (the "play" profile), builds the game alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
bash scripts/build.sh play pondrigo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
    exit 1
fi
exec build/play/windows/pondrigo
