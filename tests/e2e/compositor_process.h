#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// A server a test starts (a compositor, a stand-in service): its command line, its
// environment on top of the test's, its standard error kept in a file the test can read.
// Ended with SIGTERM, then SIGKILL if it lingers.
class CompositorProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    CompositorProcess(const std::vector<std::string>& command, const Environment& environment,
                      const std::filesystem::path& stderrFile);
    ~CompositorProcess();
    CompositorProcess(const CompositorProcess&) = delete;
    CompositorProcess& operator=(const CompositorProcess&) = delete;

    bool Running();
    // What the process has written to its standard error so far.
    std::string Stderr() const;

private:
    int m_pid = -1;
    bool m_ended = false;
    std::filesystem::path m_stderrFile;
};

} // namespace e2e
