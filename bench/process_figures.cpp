#include "process_figures.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

double CpuSeconds(int pid) {
    // Each thread's schedstat starts with its time on a CPU in nanoseconds; /proc/<pid>/stat
    // counts in 10 ms ticks, too coarse for a start-up.
    long long nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e9;
}

long PeakRssKib(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace bench
