#pragma once

// libwayland's debug log (WAYLAND_DEBUG) in one form, whichever release wrote it: 1.23 (Debian
// 13) names the queue of each line and writes an object as "wl_surface#13", where 1.21 (Debian
// 12) wrote "[ 1.000]  -> wl_surface@13"; the rig's patterns read 1.21's form, into which a 1.23
// line is put.

#include <regex>
#include <string>

namespace e2e {

inline std::string InOneForm(const std::string& line) {
    if (line.find('#') == std::string::npos && line.find('{') == std::string::npos)
        return line;
    static const std::regex queue(R"(^(\[\s*\d+\.\d+\])\s*\{[^}]*\})");
    static const std::regex object(R"(\b([A-Za-z_][A-Za-z0-9_]*)#(\d+))");
    return std::regex_replace(std::regex_replace(line, queue, "$1"), object, "$1@$2");
}

} // namespace e2e
