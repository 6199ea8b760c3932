/*
 * Times how long three programs take from spawning to their first mapped window on one sway
 * desktop, and reads their peak memory once their windows are open. MeasureOnSway starts sway and
 * calls a helper per figure; each helper starts the program afresh and then waits up to five
 * seconds for sway to list no toplevels, so that leftover windows don't disturb the next run. A
 * helper whose program misses a step returns -1, which is stored like any other value. An
 * exception ends the measuring, and its text becomes the failure.
 */
#include "sway_rows.h"

#include "process_figures.h"

#include "child_process.h"
#include "player.h"
#include "sway_desktop.h"

#include <chrono>
#include <csignal>
#include <regex>
#include <stdexcept>

#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// sway's window events as they come (swaymsg, subscribed), read without blocking.
class WindowEvents {
public:
    explicit WindowEvents(const e2e::WaylandDesktop& sway) {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            // The child's standard output becomes the pipe's write end; both original descriptors
            // can then go, as the copy stays open across exec.
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            // The leading exec replaces the shell, so m_pid is the command itself and the
            // destructor's SIGTERM reaches it directly.
            const std::string command =
                "exec " + e2e::SwaymsgCommand(sway, "-r -m -t subscribe '[\"window\", \"tick\"]'");
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached if execl fails. _exit leaves without running the exit handlers and stdio
            // buffers copied from the parent.
            _exit(127);
        }
        // With the parent's write end open, read would never report end of file after the child
        // exits.
        close(fds[1]);
        m_fd = fds[0];
        // Subscribed once sway has sent the tick event it sends every new subscriber.
        if (!ReadUntil([](const std::string& text) { return text.find("\"first\": true") != std::string::npos; },
                       5000))
            throw std::runtime_error("swaymsg did not subscribe to sway's window events");
        m_text.clear();
    }
    ~WindowEvents() {
        if (m_pid > 0) {
            // Signal first, then reap: waitpid blocks until the child has ended, and leaves no
            // zombie.
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0)
            close(m_fd);
    }
    // Waits up to `ms` for a window of process `pid` to map: sway maps a window when its first
    // frame is committed.
    bool WaitForNewWindowOf(int pid, int ms) {
        // [^\n]* keeps both fields within one line, so the change and the pid belong to the same
        // event; \b stops pid 123 from matching 1234.
        const std::regex mapped("\"change\": ?\"new\"[^\\n]*\"pid\": ?" + std::to_string(pid) + "\\b");
        return ReadUntil([&](const std::string& text) { return std::regex_search(text, mapped); }, ms);
    }

private:
    // Tests all text gathered so far, before the first read and after each one, as a read may end
    // in the middle of an event. False means the time ran out or the pipe ended or failed.
    template <typename Done>
    bool ReadUntil(Done done, int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done(m_text)) {
            // Recomputed on each pass, so `ms` bounds the whole wait and not each poll.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd fd{m_fd, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[8192];
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            m_text.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    int m_pid = -1;
    int m_fd = -1;
    std::string m_text;
};

e2e::ChildProcess::Environment OnBus(const e2e::WaylandDesktop& sway, const e2e::SessionBus& bus) {
    auto environment = sway.ClientEnvironment();
    environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    return environment;
}

double FirstFrameMs(e2e::WaylandDesktop& sway, const std::vector<std::string>& program, const e2e::SessionBus& bus) {
    double ms = -1;
    {
        // Subscribed before the clock starts: the map event can't be missed, and the subscribing
        // isn't timed.
        WindowEvents events(sway);
        const auto start = Clock::now();
        e2e::ChildProcess running(program, "", OnBus(sway, bus));
        if (events.WaitForNewWindowOf(running.Pid(), 10000))
            ms = Ms(Clock::now() - start);
    }
    e2e::WaitUntil([&] { return sway.Toplevels().empty(); }, 5000);
    return ms;
}

// Answers the load boxes as a player does, turning to each and pressing Enter.
bool AnswerBoxes(e2e::WaylandDesktop& sway, int count) {
    for (int i = 0; i < count; ++i) {
        const auto box = e2e::WaitForToplevel(sway, e2e::BoxTitle, 10000);
        if (!box)
            return false;
        sway.Activate(*box);
        sway.TapKey(KEY_ENTER);
        if (!e2e::WaitUntil(
                [&] {
                    // The box counts as answered when none is left or the first one listed has
                    // another id, since the next box bears the same title.
                    const auto now = e2e::ToplevelsTitled(sway, e2e::BoxTitle);
                    return now.empty() || now[0].id != box->id;
                },
                5000))
            return false;
    }
    return true;
}

void Click(e2e::WaylandDesktop& sway, const e2e::Toplevel& window, e2e::Point at) {
    sway.Activate(window);
    // `at` is relative to the client area: with the client at (100, 50), (20, 30) clicks at (120,
    // 80).
    sway.Click({window.client.x + at.x, window.client.y + at.y});
}

// The game with both game windows open and their five load boxes answered.
double GamePeakMib(e2e::WaylandDesktop& sway, const std::vector<std::string>& game, const e2e::SessionBus& bus) {
    double mib = -1;
    {
        e2e::ChildProcess running(game, "", OnBus(sway, bus));
        if (const auto options = e2e::WaitForToplevel(sway, e2e::OptionsTitle, 10000)) {
            Click(sway, *options, e2e::OnePlayerButton);
            // The one-player window opens over the options window; the click raises it again.
            if (AnswerBoxes(sway, e2e::OnePlayerLoadMessages) && e2e::WaitForToplevel(sway, e2e::GameTitle, 10000)) {
                Click(sway, *options, e2e::TwoPlayerButton);
                if (AnswerBoxes(sway, e2e::TwoPlayerLoadMessages) &&
                    e2e::WaitUntil([&] { return e2e::ToplevelsTitled(sway, e2e::GameTitle).size() == 2; }, 10000)) {
                    e2e::Sleep(300);
                    // VmHWM is a high-water mark, so it includes peaks during loading. 51712 KiB
                    // gives 50.5 MiB.
                    mib = PeakRssKib(running.Pid()) / 1024.0;
                }
            }
        }
    }
    e2e::WaitUntil([&] { return sway.Toplevels().empty(); }, 5000);
    return mib;
}

// Waits for exactly `windows` toplevels titled "Floor", then answers one box if `box` is set,
// before reading the peak.
double FloorPeakMib(e2e::WaylandDesktop& sway, const std::vector<std::string>& floor, std::size_t windows, bool box,
                    const e2e::SessionBus& bus) {
    double mib = -1;
    {
        e2e::ChildProcess running(floor, "", OnBus(sway, bus));
        if (e2e::WaitUntil([&] { return e2e::ToplevelsTitled(sway, "Floor").size() == windows; }, 10000) &&
            (!box || AnswerBoxes(sway, 1))) {
            e2e::Sleep(300);
            mib = PeakRssKib(running.Pid()) / 1024.0;
        }
    }
    e2e::WaitUntil([&] { return sway.Toplevels().empty(); }, 5000);
    return mib;
}

} // namespace

SwayFigures MeasureOnSway(const std::vector<std::string> (&programs)[3], int rounds, int memoryRounds,
                          const e2e::SessionBus& bus) {
    SwayFigures figures;
    try {
        const auto sway = e2e::StartSway();
        // Each program's first start fills the disk cache: not counted.
        for (const auto& program : programs)
            FirstFrameMs(*sway, program, bus);
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < 3; ++i) {
                // Even rounds run 0, 1, 2 and odd rounds 2, 1, 0, so no program always goes first.
                const int which = round % 2 == 0 ? i : 2 - i;
                figures.firstFrameMs[which].push_back(FirstFrameMs(*sway, programs[which], bus));
            }
        for (int round = 0; round < memoryRounds; ++round) {
            figures.peakMib[0].push_back(GamePeakMib(*sway, programs[0], bus));
            // Keeps just the program's path from its command line and passes "memory" instead of
            // its other arguments.
            figures.peakMib[1].push_back(FloorPeakMib(*sway, {programs[1][0], "memory"}, 3, true, bus));
            figures.peakMib[2].push_back(FloorPeakMib(*sway, programs[2], 1, false, bus));
        }
    } catch (const std::exception& error) {
        // Values pushed before the exception stay, so the vectors may differ in length.
        figures.failure = error.what();
    }
    return figures;
}

} // namespace bench
