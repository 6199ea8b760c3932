// Prints how long the game's calibration loop takes on this machine. The loop's length is
// what sets a game window's tick, so this is the figure to look at when the tick seems off.
#include "rules/game_speed.h"

#include <benchmark/benchmark.h>

static void CalibrationLoop(benchmark::State& state) {
    for (auto _ : state)
        rules::RunCalibrationLoop();
}
BENCHMARK(CalibrationLoop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
