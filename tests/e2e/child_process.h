#pragma once

// The benchmarks' spelling of a program started on an X display: a Process given OnXDisplay()'s
// environment, `environment` on top of it, its standard error in `stderrFile` when one is
// named. The tests start their programs through Process itself.

#include "process.h"

#include <string>
#include <vector>

namespace e2e {

class ChildProcess : public Process {
public:
    using Environment = e2e::Environment;

    ChildProcess(const std::string& executable, const std::string& display, const Environment& environment = {})
        : ChildProcess(std::vector<std::string>{executable}, display, environment) {}
    ChildProcess(const std::vector<std::string>& command, const std::string& display, const Environment& environment,
                 const std::string& stderrFile = {})
        : Process({command, With(OnXDisplay(display), environment), stderrFile, Logged::ErrorOnly}) {}
};

} // namespace e2e
