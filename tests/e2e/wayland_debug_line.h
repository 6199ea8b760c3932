#pragma once

// libwayland's debug log (WAYLAND_DEBUG) in one form, whichever release wrote it. The rig's
// patterns read 1.21's form (Debian 12), into which the later ones are put:
//   1.21  [1543816.193]  -> wl_surface@13.attach(wl_buffer@40, 0, 0)
//   1.23  [1543816.193] {Default Queue}  -> wl_surface#13.attach(wl_buffer#40, 0, 0)   (Debian 13)
//   1.26  [08:41:52.688176] {Default Queue}  -> wl_surface#13.attach(wl_buffer#40, 0, 0) (testing)
// 1.23 names the queue of a client's line and writes an object with '#'. 1.26 stamps a line with
// the time of day (UTC, to the microsecond) where 1.21 and 1.23 wrote the wall clock's
// microseconds cut to 32 bits, in milliseconds; it may colour a line (on a terminal, or with
// FORCE_COLOR) and name the thread (WAYLAND_DEBUG=thread_id). A 1.26 stamp is put back on 1.21's
// clock, the date taken from the moment the line is read (a line is read within hours of its
// writing), so that a stamp is comparable with the wall clock whichever release wrote it.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>

namespace e2e {

// The stamp 1.21 writes for a moment of the wall clock, in microseconds since the epoch.
inline std::string WaylandDebugStamp(std::int64_t microseconds) {
    const auto cut = static_cast<std::uint32_t>(static_cast<std::uint64_t>(microseconds));
    char text[32];
    std::snprintf(text, sizeof text, "[%7u.%03u]", cut / 1000, cut % 1000);
    return text;
}

inline std::string InOneForm(const std::string& line,
                             std::chrono::system_clock::time_point read = std::chrono::system_clock::now()) {
    // 1.21's lines, most of the log on Debian 12, go through as they are, at the cost of a look.
    if (line.empty() || (line[0] != '[' && line[0] != '\x1b') ||
        (line.find('#') == std::string::npos && line.find('{') == std::string::npos &&
         line.find('\x1b') == std::string::npos && (line.size() < 4 || line[3] != ':')))
        return line;
    std::string text = line;
    if (text.find('\x1b') != std::string::npos) {
        static const std::regex colour("\x1b\\[[0-9;]*m");
        text = std::regex_replace(text, colour, "");
    }
    // 1.26's stamp and what may follow it: the thread, the queue.
    static const std::regex timeOfDay(R"(^\[(\d\d):(\d\d):(\d\d)\.(\d{6})\] (?:TID#\d+ )?(?:\{[^}]*\} )?)");
    std::smatch m;
    if (text.size() > 3 && text[3] == ':' && std::regex_search(text, m, timeOfDay, std::regex_constants::match_continuous)) {
        constexpr std::int64_t day = 86400;
        const std::int64_t readAt =
            std::chrono::duration_cast<std::chrono::seconds>(read.time_since_epoch()).count();
        std::int64_t second = readAt - readAt % day + std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
        if (second > readAt + 3600)
            second -= day;  // written before midnight, read after it
        text = WaylandDebugStamp(second * 1000000 + std::stoi(m[4])) + ' ' + m.suffix().str();
    } else if (text.find('{') != std::string::npos) {
        static const std::regex queue(R"(^(\[\s*\d+\.\d+\])\s*\{[^}]*\})");
        text = std::regex_replace(text, queue, "$1");
    }
    if (text.find('#') == std::string::npos)
        return text;
    static const std::regex object(R"((\b[A-Za-z_][A-Za-z0-9_]*|\[\w+\])#(\d+))");
    return std::regex_replace(text, object, "$1@$2");
}

} // namespace e2e
