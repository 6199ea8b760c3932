/*
 * Starts a program as a child, keeps its output in a file and ends it with its owner. A command
 * that cannot be executed shows as a child that has ended, since the constructor does not wait for
 * the exec.
 */
#include "compositor_process.h"

#include "x_session.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

CompositorProcess::CompositorProcess(const std::vector<std::string>& command, const Environment& environment,
                                     const std::filesystem::path& stderrFile)
    : m_stderrFile(stderrFile) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // Ends with the test, even one its runner kills at a timeout.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Both streams share one open file and its offset, so neither overwrites the other.
        dup2(err, STDERR_FILENO);
        dup2(err, STDOUT_FILENO);
        close(err);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit skips the exit handlers and buffered output copied
        // from the test.
        _exit(127);
    }
}

CompositorProcess::~CompositorProcess() {
    if (!Running() || m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    if (!WaitUntil([this] { return !Running(); }, 5000)) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool CompositorProcess::Running() {
    if (m_ended || m_pid <= 0)
        return false;
    int status = 0;
    // Returns 0 while the child lives. Once the child is reaped its pid may be reused, so m_ended
    // stops further waits and signals.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

std::string CompositorProcess::Stderr() const {
    std::ifstream in(m_stderrFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace e2e
