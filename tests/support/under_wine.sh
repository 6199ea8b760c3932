#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine, in the Wine prefix named first (the
# build's own), which is made on first use; the program's exit status is this script's.
#   under_wine.sh PREFIX PROGRAM.exe [ARGUMENT ...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
# Wine's own chatter (fixme: lines) would bury a test's output; a caller may ask for it.
export WINEDEBUG=${WINEDEBUG:--all}
# A new prefix offers to install Wine's .NET and HTML engines, in a dialog no test can answer;
# the game uses neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    # Two tests may start at once: one makes the prefix, the other waits for it.
    (
        flock 9
        if [ ! -f "$prefix/system.reg" ]; then
            wineboot --init >/dev/null 2>&1
            wineserver --wait
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
