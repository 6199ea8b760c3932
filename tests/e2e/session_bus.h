#pragma once

// The benchmarks' spelling of the test's own session bus.

#include "bus.h"

namespace e2e {

using SessionBus = Bus;

} // namespace e2e
