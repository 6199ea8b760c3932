#pragma once

// What the play benchmark keeps when a figure goes missing, so that the reason can be read
// afterwards rather than guessed: the steps taken up to then, each stamped, the desktop's
// windows as it lists them, and the screen, in a directory of the run's own that stays after
// it (/tmp/play_bench-PID/...). And the standard error of each program the benchmark starts,
// read when the program has ended and printed with the step and the program named, so that a
// complaint on the benchmark's own standard error says where it came from.

#include "desktop.h"
#include "scratch_directory.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class Evidence {
public:
    // `what` names the figure: "sway-peak-round-0".
    explicit Evidence(std::string what);

    // A step taken, stamped with the milliseconds since this was made.
    void Note(const std::string& step);
    // Writes steps.txt, windows.txt and screen.ppm into the run's directory and copies `files`
    // there (a program's trace or log); the directory, for the failure's text.
    std::string Keep(e2e::Desktop& desktop, const std::vector<std::filesystem::path>& files = {});

private:
    std::string m_what;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::vector<std::string> m_steps;
};

// A file for one program's standard error (Launch::log, Logged::ErrorOnly). Once the program
// has ended (declare this before its e2e::Process), what it wrote there is printed on the
// benchmark's standard error, each line after "[<step>: <program>]"; a protocol trace's own
// lines are left out.
class TaggedErrors {
public:
    TaggedErrors(std::string step, std::string program);
    ~TaggedErrors();
    TaggedErrors(const TaggedErrors&) = delete;
    TaggedErrors& operator=(const TaggedErrors&) = delete;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::string m_tag;
    e2e::ScratchDirectory m_dir{"bench-stderr"};
    std::filesystem::path m_file;
};

} // namespace bench
