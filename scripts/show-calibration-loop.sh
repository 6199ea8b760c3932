#!/usr/bin/env bash
# Shows that the calibration loop survives the optimiser: compiles it with every compiler
# found at -O0, -O2 and -O3 and prints the instructions of the loop.
set -euo pipefail
cd "$(dirname "$0")/.."
object=$(mktemp --suffix=.o)
trap 'rm -f "$object"' EXIT
for compiler in g++ clang++; do
    command -v "$compiler" >/dev/null || continue
    for level in -O0 -O2 -O3; do
        "$compiler" -std=c++20 "$level" -I. -c rules/game_speed.cpp -o "$object"
        echo "== $compiler $level"
        objdump -d --no-show-raw-insn "$object" |
            awk '/<_ZN5rules18RunCalibrationLoopEv>:/,/ret/' | sed 1d
    done
done
