/*
 * Gathers what explains a missing figure and relays the error output of started programs. Evidence
 * holds its steps in memory, and nothing of them reaches the disk until Keep writes them out. Keep
 * may be called again: it adds to the same step list and rewrites the same files. TaggedErrors
 * works by lifetime instead, doing its reading and printing in its destructor.
 */
#include "evidence.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <unistd.h>

namespace bench {

namespace {

// Fixed at the first call, so every Evidence in this process shares one parent directory; Keep
// creates it.
const std::filesystem::path& RunDirectory() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                             ("play_bench-" + std::to_string(getpid()));
    return dir;
}

void WritePpm(const std::filesystem::path& file, const e2e::Shot& shot) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << shot.width << " " << shot.height << "\n255\n";
    for (const std::uint32_t pixel : shot.pixels) {
        // Each cast keeps the low eight bits: 0x00FF8040 gives FF, 80, 40, and the top byte is
        // dropped.
        const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
}

} // namespace

Evidence::Evidence(std::string what) : m_what(std::move(what)) {
    // The name becomes a directory name: "a b" turns into "a-b".
    std::replace(m_what.begin(), m_what.end(), ' ', '-');
}

void Evidence::Note(const std::string& step) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%9.1f ms  ", ms);
    m_steps.push_back(stamp + step);
}

std::string Evidence::Keep(e2e::Desktop& desktop, const std::vector<std::filesystem::path>& files) {
    const std::filesystem::path dir = RunDirectory() / m_what;
    std::filesystem::create_directories(dir);
    Note("kept");
    {
        std::ofstream steps(dir / "steps.txt");
        for (const std::string& step : m_steps)
            steps << step << "\n";
    }
    // The desktop may be what failed: what it cannot give is said in the file instead.
    {
        std::ofstream windows(dir / "windows.txt");
        try {
            for (const e2e::Toplevel& window : desktop.Toplevels())
                windows << window.id << "  \"" << window.title << "\"  client " << window.client.x << ","
                        << window.client.y << " " << window.client.width << "x" << window.client.height << "\n";
        } catch (const std::exception& error) {
            windows << "the desktop did not list its windows: " << error.what() << "\n";
        }
    }
    // Screenshot runs before WritePpm opens its file, so a throw here leaves screen.txt and no
    // empty screen.ppm.
    try {
        WritePpm(dir / "screen.ppm", desktop.Screenshot());
    } catch (const std::exception& error) {
        std::ofstream(dir / "screen.txt") << "no screenshot: " << error.what() << "\n";
    }
    // With an error code copy_file does not throw on a file it cannot copy, and the rest still
    // follow.
    std::error_code ignored;
    for (const std::filesystem::path& file : files)
        std::filesystem::copy_file(file, dir / file.filename(), std::filesystem::copy_options::overwrite_existing,
                                   ignored);
    return dir.string();
}

TaggedErrors::TaggedErrors(std::string step, std::string program)
    : m_tag("[" + step + ": " + program + "] "), m_file(m_dir.Path() / "stderr") {}

// Members are destroyed after this body, so m_dir still holds the file while it is read.
TaggedErrors::~TaggedErrors() {
    // libwayland's trace lines start with their stamp in brackets.
    static const std::regex traceLine(R"(^\[\s*\d+\.\d+\] )");
    std::ifstream in(m_file);
    std::string line;
    while (std::getline(in, line))
        if (!std::regex_search(line, traceLine))
            std::fprintf(stderr, "%s%s\n", m_tag.c_str(), line.c_str());
}

} // namespace bench
