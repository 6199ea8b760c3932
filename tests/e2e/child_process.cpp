/*
 * Starts a program as an X client with fork and execvp, follows it with waitpid, and kills it on
 * destruction if it still runs. Running() collects the exit status; WaitForEnd() polls it, and
 * WaitForExit() decodes what it stored. CommandOutput() stands apart: it runs a shell command to
 * its end and returns what it printed.
 */
#include "child_process.h"

#include "temporary_directory.h"
#include "x_session.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

ChildProcess::ChildProcess(const std::string& executable, const std::string& display, const Environment& environment)
    : ChildProcess(std::vector<std::string>{executable}, display, environment) {}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& display,
                         const Environment& environment, const std::string& stderrFile) {
    // One runtime directory for every program a test starts, as in one desktop session; gone
    // with the test.
    static const struct RuntimeDirectory {
        std::string path = MakeTemporaryDirectory("runtime");
        ~RuntimeDirectory() { RemoveTemporaryDirectory(path); }
    } runtimeDir;
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // A test that dies (a failed check under the sanitizers aborts it) takes its programs
        // with it: one left running would hold the test's output open until CTest's time-out.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.path.c_str(), 1);
        // Applied after the three settings above, so the caller's values win; an empty value
        // removes the variable, as {"DISPLAY", ""} does.
        for (const auto& [name, value] : environment) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        if (!stderrFile.empty()) {
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, STDERR_FILENO);
            close(err);
        }
        execvp(argv[0], argv.data());
        // Reached only when execvp fails, and WaitForExit() then gives 127. _exit skips the static
        // destructors copied from the parent, one of which would delete the runtime directory the
        // test still uses.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0 && Running()) {
        kill(m_pid, SIGKILL);
        // Reaps the killed child, which would otherwise stay a zombie until the test ends.
        waitpid(m_pid, nullptr, 0);
    }
}

bool ChildProcess::Running() {
    if (m_ended)
        return false;
    // A child can be reaped only once, so m_ended remembers it and later calls leave m_status
    // alone.
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

bool ChildProcess::WaitForEnd(int ms) {
    return WaitUntil([this] { return !Running(); }, ms);
}

int ChildProcess::WaitForExit(int ms) {
    WaitForEnd(ms);
    // A program that calls exit(3) gives 3; one still running after `ms`, or ended by a signal,
    // gives -1.
    if (!m_ended || !WIFEXITED(m_status))
        return -1;
    return WEXITSTATUS(m_status);
}

// Collects standard output only and drops the command's exit status; a failed popen gives an empty
// text.
std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        std::size_t read;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

} // namespace e2e
