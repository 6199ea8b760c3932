#include "number_text.h"

#include <charconv>

namespace rules {

std::string NumberToText(float value) {
    // std::to_chars ignores the process locale (the toolkit sets one from the desktop, which
    // could turn 21.875 into "21,875"). The general format with seven digits drops trailing
    // zeros and a bare point by itself. Below 0.0001 and from ten million on it switches to
    // an exponent ("1e-05", "1e+07"); such speeds only come from a clock read just after
    // midnight or a loop that runs for hours, and the exponent keeps them short and exact
    // to seven digits rather than printing a long row of zeros.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

} // namespace rules
