// The game's end, raced on whatever Wayland display the environment names: LIVES runs of the game
// (20 when not given), each a process of its own that shows the options window and ends when
// the compositor's last word closes it. Each must end within 10 s of its last window closing:
// the hang is for ever, and a sanitizer build's leak check at the end, which must stop every
// thread, the idle ones included, took up to 3 s on a loaded machine.
//
// The end that hangs in Qt's teardown (platform/qt_workarounds/read_left_prepared_at_teardown.cpp)
// needs the program's own thread to reach Qt's teardown straight from the dispatch that closed the
// last window, before Qt's Wayland event thread has woken. On a loaded machine that happens now
// and then; here it is made the rule: each life runs on one processor, with Qt's Wayland event
// threads at the idle scheduling class, so that they run only while the program's thread waits,
// and the window is closed from the handler of a Wayland event (the compositor's answer to a
// wl_display.sync), as the compositor's close is handled.
//
// Ends with status 0 when every life ended in time; with status 1 at the first that did not
// ("life N lingered"), which it then ends. What it saw goes to standard error.
#include "form3.h"
#include "game_services.h"
#include "race_arguments.h"

#include "platform/application.h"
#include "platform/clock_seeded_random.h"
#include "platform/form_window.h"
#include "platform/qt_workarounds/qt_workarounds.h"
#include "platform/system_clock.h"

#include <QGuiApplication>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds TimeToShow{20000};
constexpr std::chrono::milliseconds TimeToEnd{10000};
constexpr char ClosedWord = 'c';

int Fail(const char* what) {
    std::fprintf(stderr, "teardown_race: %s\n", what);
    return 1;
}

// Every thread of the program on the processor it now runs on; Qt's Wayland event threads
// (named so by Qt) at the idle class, which runs only what nothing else wants the processor for.
bool CrowdOntoOneProcessor() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    int eventThreads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t tid = std::atoi(task.path().filename().c_str());
        if (sched_setaffinity(tid, sizeof one, &one) != 0)
            return false;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("WaylandEventThr")) {
            const sched_param idle{};
            if (sched_setscheduler(tid, SCHED_IDLE, &idle) != 0)
                return false;
            ++eventThreads;
        }
    }
    return eventThreads > 0;
}

Form3* options;

void CloseTheOptionsWindow(void*, wl_callback* callback, uint32_t) {
    wl_callback_destroy(callback);
    platform::WindowOf(*options).close();
}
const wl_callback_listener CompositorsAnswer{CloseTheOptionsWindow};

// One life: the game's options window, closed by the compositor's answer; says on standard output
// when its last window has closed, and ends as the game ends.
int Life(int argc, char** argv, const e2e::RaceArguments& arguments) {
    platform::qt_workarounds::LeaveOut(arguments.leftOut);
    platform::Application application(argc, argv);
    auto* display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (!display)
        return Fail("not on a Wayland display");

    platform::SystemClock clock;
    platform::ClockSeededRandom random(clock);
    Form3 form(GameServices{clock, random});
    options = &form;
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, [] {
        const char word = ClosedWord;
        if (write(STDOUT_FILENO, &word, 1) != 1)
            std::fprintf(stderr, "teardown_race: cannot tell that the window closed\n");
    });
    form.Show();
    if (!QTest::qWaitForWindowExposed(&platform::WindowOf(form), int(TimeToShow.count())))
        return Fail("the options window was never shown");
    if (!CrowdOntoOneProcessor())
        return Fail("cannot put the program on one processor with Qt's Wayland event threads idle");
    wl_callback_add_listener(wl_display_sync(display), &CompositorsAnswer, nullptr);
    wl_display_flush(display);
    return application.Run();
}

// Waits until `fd` has a byte to read or `deadline` has passed; true if the byte came.
bool ByteBefore(int fd, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, int(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        char byte;
        return polled > 0 && read(fd, &byte, 1) == 1 && byte == ClosedWord;
    }
}

// Waits for the child until `deadline`; true if it ended, with its status.
bool EndedBefore(pid_t child, Clock::time_point deadline, int& status) {
    while (Clock::now() < deadline) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return true;
        if (ended < 0 && errno != EINTR)
            return false;
        // The child's end comes as SIGCHLD, which this process does not catch: a short poll.
        poll(nullptr, 0, 5);
    }
    return false;
}

// Ends a life that did not end, and reaps it: only the child this program started.
void EndTheLife(pid_t child) {
    if (child <= 0)
        return;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
}

// LIVES lives of the game, one after another, each given TimeToEnd after its last window closed.
int Race(const e2e::RaceArguments& arguments) {
    // This very program, whatever the directory it was started from.
    const char* self = "/proc/self/exe";
    const int lives = arguments.rest.empty() ? 20 : std::atoi(arguments.rest.front().c_str());
    std::vector<std::string> words{"teardown_race", "--life"};
    for (const std::string& name : arguments.leftOut)
        words.insert(words.end(), {"--without", name});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    for (int life = 1; life <= lives; ++life) {
        int closed[2];
        if (pipe2(closed, O_CLOEXEC) != 0)
            return Fail("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, closed[1], STDOUT_FILENO);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(closed[1]);
        if (spawned != 0) {
            close(closed[0]);
            return Fail("cannot start a life");
        }
        const bool windowClosed = ByteBefore(closed[0], Clock::now() + TimeToShow);
        close(closed[0]);
        int status = 0;
        if (!windowClosed) {
            EndTheLife(child);
            std::fprintf(stderr, "teardown_race: life %d never closed its last window\n", life);
            return 1;
        }
        if (!EndedBefore(child, Clock::now() + TimeToEnd, status)) {
            EndTheLife(child);
            std::fprintf(stderr, "teardown_race: life %d of %d lingered: still running %lld ms after its last window closed\n",
                         life, lives, static_cast<long long>(TimeToEnd.count()));
            return 1;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "teardown_race: life %d ended with wait status %d\n", life, status);
            return 1;
        }
    }
    std::fprintf(stderr, "teardown_race: %d lives, each ended within %lld ms of its last window\n", lives,
                 static_cast<long long>(TimeToEnd.count()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const e2e::RaceArguments arguments(argc, argv);
    const bool life = !arguments.rest.empty() && arguments.rest.front() == "--life";
    if (life)
        return Life(argc, argv, arguments);
    return Race(arguments);
}
