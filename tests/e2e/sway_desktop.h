#pragma once

#include "desktop.h"

namespace e2e {

// A shell command line of sway's own message tool, talking to the sway that `desktop` started
// (StartSway()): for what only sway tells, such as the moment a window maps with its first frame.
std::string SwaymsgCommand(const Desktop& desktop, const std::string& arguments);

} // namespace e2e
