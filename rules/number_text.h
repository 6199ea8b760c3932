#pragma once

#include <string>

namespace rules {

// A single-precision number as the player reads it: at most seven significant digits,
// no trailing zeros and no trailing decimal point (21.875, 25, 0, -3.125).
std::string NumberToText(float value);

} // namespace rules
