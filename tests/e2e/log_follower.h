#pragma once

// A log read as it grows (a program's protocol trace, a compositor's log): each call takes
// the whole lines written since the last, so a test that polls it often reads each line once.
// libwayland's debug lines come in one form, whichever libwayland wrote them.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "wayland_debug_line.h"

namespace e2e {

class LogFollower {
public:
    explicit LogFollower(std::filesystem::path file) : m_file(std::move(file)) {}

    // The lines written since the last call, each whole, without their newlines; a line still
    // being written waits for the next call.
    std::vector<std::string> NewLines() {
        std::ifstream in(m_file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(m_read));
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(InOneForm(text.substr(from, end - from)));
        m_read += from;
        return lines;
    }

private:
    std::filesystem::path m_file;
    std::size_t m_read = 0;
};

} // namespace e2e
