#pragma once

// What the play benchmark measures of the programs it starts beyond what the end-to-end tests
// see: their CPU time and peak memory.

#include <string>

namespace bench {

// Seconds on a CPU of all the process's threads, to the nanosecond.
double CpuSeconds(int pid);
// The process's peak resident memory (VmHWM) in KiB.
long PeakRssKib(int pid);

} // namespace bench
