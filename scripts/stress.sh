#!/usr/bin/env bash
# The stress suite, with its figures: the rules under libFuzzer (10 million runs), a soak of a
# million ticks of each game window, random play of the real game on every desktop the suites
# run on (30 s each, a new seed each) and one round of it against the sanitizer build, and the
# abuse of the real game on Xvfb (key storm, click storms, close boxes, a vanishing X server,
# signals, and what the game opens under strace).
# Fails when any of them fails; prints one table at the end.
# "stress.sh quick" runs a tenth of the fuzzing and of the soak, and 8 s of random play on
# each desktop. "stress.sh --long" plays longer: 5 seeds of 40 s on each desktop, and 40 s
# against the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=10000000
ticks=1000000
play_seconds=30
play_seeds=1
asan_seconds=20
case "${1:-}" in
quick)
    runs=1000000
    ticks=100000
    play_seconds=8
    asan_seconds=10
    ;;
--long)
    play_seconds=40
    play_seeds=5
    asan_seconds=40
    ;;
esac
desktops=(x openbox sway weston KWin mutter)
# A new seed each run, printed, and one more for each play after the first; PLAY_SEED gives
# the first again, and so every play of the run again.
play_seed=${PLAY_SEED:-$(date +%s)}
bash scripts/install-deps.sh stress
bash scripts/build.sh default
# The game under AddressSanitizer and UBSan, which the random play drives in one round.
bash scripts/build.sh asan pondrigo
CXX=clang++ cmake -S tests/fuzz -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
    { echo "Configuring the fuzzer into build/fuzz failed: CMake's messages are above." >&2; exit 1; }
cmake --build build/fuzz -j "$(nproc)" >/dev/null ||
    { echo "Building the fuzzer failed: the compiler's messages are above." >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0

echo "Fuzzing the rules: $runs runs"
# New inputs go to a scratch directory; the committed corpus is only read.
mkdir "$logs/new"
if ! build/fuzz/rules_fuzzer -runs="$runs" -print_final_stats=1 -artifact_prefix="$logs/" \
    "$logs/new" tests/fuzz/corpus >"$logs/fuzz" 2>&1; then
    status=1
    tail -n 30 "$logs/fuzz"
    echo "A crashing input was kept as: $(ls "$logs"/crash-* "$logs"/leak-* "$logs"/timeout-* 2>/dev/null)"
    cp "$logs"/crash-* "$logs"/leak-* "$logs"/timeout-* build/fuzz/ 2>/dev/null || true
fi
fuzz_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/fuzz")
fuzz_findings=$(find "$logs" -maxdepth 1 \( -name "crash-*" -o -name "leak-*" -o -name "timeout-*" \) | wc -l)
fuzz_new=$(ls "$logs/new" | wc -l)

echo "Soaking both game windows: $ticks ticks each"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$logs/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
QT_QPA_PLATFORM=offscreen build/default/tests/stress/soak "$ticks" >"$logs/soak" 2>&1 || { status=1; cat "$logs/soak"; }

# Each play ends with one line of counts, gathered by its label for the table; a failed play
# prints its fault and the command that plays it again.
play() { # label desktop seed seconds [game]
    local label=$1 log="$logs/play"
    shift
    if ! build/default/tests/stress/random_play "$@" >"$log" 2>&1; then
        status=1
        cat "$log"
        echo "Played again by: build/default/tests/stress/random_play $*"
    fi
    grep '^seed [0-9]* on ' "$log" >>"$logs/play-$label" || echo "seed $2 on $1: FAILED" >>"$logs/play-$label"
}
seed=$play_seed
for desktop in "${desktops[@]}"; do
    echo "Random play on $desktop: $play_seeds x $play_seconds s from seed $seed"
    for _ in $(seq "$play_seeds"); do
        play "$desktop" "$desktop" "$seed" "$play_seconds"
        seed=$((seed + 1))
    done
done
# The sanitizer round goes round the desktops from one run to the next.
asan_desktop=${desktops[$((play_seed % ${#desktops[@]}))]}
echo "Random play against the sanitizer build on $asan_desktop: $asan_seconds s from seed $seed"
play asan "$asan_desktop" "$seed" "$asan_seconds" "$PWD/build/asan/windows/pondrigo"
echo "Abusing the game on Xvfb"
build/default/tests/e2e_abuse_tests >"$logs/abuse" 2>&1 || { status=1; grep -v '^figure' "$logs/abuse" | tail -n 60; }

soak() { sed -n "s/^soak $1 *//p" "$logs/soak"; }
figure() { sed -n "s/^figure $1 //p" "$logs/abuse" | tr -d '"'; }
row() { printf '| %-44s | %-60s |\n' "$1" "$2"; }

echo
row "measure" "figure"
printf '|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..62})"
row "fuzz executions (rules_fuzzer -runs=$runs)" "$fuzz_runs"
row "fuzz findings (crashes, leaks, timeouts)" "$fuzz_findings"
row "fuzz inputs with new coverage this run" "$fuzz_new"
row "soak ticks per game window" "$(soak 'ticks per window')"
row "soak crashes (two player, one player)" "$(soak 'crashes, two player'), $(soak 'crashes, one player')"
row "soak parkings" "$(soak parkings)"
row "soak most boxes open at once" "$(soak 'most boxes open')"
row "soak peak RSS after 10,000 ticks" "$(soak 'peak RSS at 10k ticks')"
row "soak peak RSS after all ticks (growth)" "$(soak 'peak RSS at the end') ($(soak 'peak RSS growth'))"
# Per label: the seeds played, how many failed, and the starts, closes and clicks of them all.
plays() {
    awk '{ seeds++; if ($5 == "FAILED:" || $5 == "FAILED") failed++
           for (i = 1; i <= NF; i++) {
               if ($i == "in" && $(i + 2) == "starts;") starts += $(i + 1)
               if ($i == "closes" || $i == "hurry") closes += $(i + 1)
               if ($i == "clicks") clicks += $(i + 1)
           }
           if (first == "") first = $2 }
         END { printf "%d from seed %s: %d failed; %d starts, %d closes, %d clicks", seeds, first, failed, starts, closes, clicks }' \
        "$logs/play-$1"
}
for desktop in "${desktops[@]}"; do
    row "random play on $desktop (${play_seconds} s each)" "$(plays "$desktop")"
done
row "random play, sanitizer build, $asan_desktop (${asan_seconds} s)" "$(plays asan)"
row "key storm: releases sent (ms to send)" "$(figure key_storm_releases) ($(figure key_storm_send_ms) ms)"
row "key storm: longest answer afterwards" "$(figure key_storm_longest_answer_ms) ms"
row "key storm: most boxes open at once" "$(figure key_storm_most_boxes_open)"
row "click storm, two player: windows, load boxes" "$(figure click_storm_two_player_windows), $(figure click_storm_two_player_boxes)"
row "click storm, one player: windows, load boxes" "$(figure click_storm_one_player_windows), $(figure click_storm_one_player_boxes)"
row "close box behind a crash box: game's end" "$(figure close_during_crash_box_exit)"
row "close box behind a load box: game's end" "$(figure close_during_load_box_exit)"
row "X server gone: end, after" "$(figure x_server_gone_exit), $(figure x_server_gone_exit_ms) ms"
row "X server gone: stderr (lines)" "$(figure x_server_gone_message) ($(figure x_server_gone_lines))"
row "SIGTERM, SIGINT: end, after" "$(figure signal_term_exit), $(figure signal_term_exit_ms) ms; $(figure signal_int_exit), $(figure signal_int_exit_ms) ms"
row "on a session bus: files opened for writing" "$(figure files_opened_for_writing)"
row "on a session bus: sockets connected" "$(figure sockets_connected)"
row "on a session bus: programs started" "$(figure programs_started)"
row "without a bus: files opened for writing" "$(figure files_opened_for_writing_without_a_bus)"
row "without a bus: sockets connected" "$(figure sockets_connected_without_a_bus)"
row "without a bus: programs started" "$(figure programs_started_without_a_bus)"
exit $status
