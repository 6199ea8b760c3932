// The real game on a real X server, on the real clock, treated as badly as a player, a window
// manager or a session can: key storms, click storms, close boxes pressed at the worst moment,
// the X server going away, signals, and a look at everything the game opens.
//
// Each test prints its figures as "figure <name> <value>" lines for scripts/stress.sh.
#include "game_on_x.h"
#include "scratch_directory.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::OptionsTitle;
using e2e::Point;
using Clock = std::chrono::steady_clock;

void Figure(const std::string& name, const std::string& value) {
    std::printf("figure %s %s\n", name.c_str(), value.c_str());
    std::fflush(stdout);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The command that starts the game, or the game under `strace` writing its trace to a file.
// The trace follows the game's threads and forks, and lets go of a child when it starts another
// program: that program is not the game (it is named in the figures), and a daemon it leaves
// behind must not hold the trace open.
std::vector<std::string> GameCommand(const std::string& traceFile = {}) {
    if (traceFile.empty())
        return {PONDRIGO_GAME};
    return {"strace", "-f", "-qq", "-b", "execve", "-e", "trace=open,openat,creat,socket,connect,bind,execve",
            "-o", traceFile, PONDRIGO_GAME};
}

int MillisecondsSince(Clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

std::string Describe(int status) {
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal ") + strsignal(WTERMSIG(status)) + (WCOREDUMP(status) ? " (core dumped)" : "");
    return "status " + std::to_string(status);
}

// Counts the message boxes from a connection of its own, every 2 ms, for as long as it lives.
class BoxWatch {
public:
    explicit BoxWatch(const std::string& display)
        : m_thread([this, display] {
              e2e::XSession x(display);
              while (!m_stop) {
                  const int open = static_cast<int>(x.WindowsTitled(BoxTitle).size());
                  m_most = std::max(m_most.load(), open);
                  e2e::Sleep(2);
              }
          }) {}
    ~BoxWatch() {
        m_stop = true;
        m_thread.join();
    }
    int MostOpenAtOnce() const { return m_most; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_most{0};
    std::thread m_thread;
};

class AbusingOnX : public e2e::GameOnX {
protected:
    explicit AbusingOnX(e2e::DesktopOptions options = {}) : GameOnX(options) {}

    // Starts the game, its stderr kept; under strace when a trace file is named.
    void Start(const std::string& traceFile = {}) {
        // The sanitizer build's leak check cannot stop the world under a tracer.
        const e2e::Environment environment =
            traceFile.empty() ? e2e::Environment{} : e2e::Environment{{"ASAN_OPTIONS", "detect_leaks=0"}};
        m_stderr = File("stderr-" + std::to_string(m_started++));
        StartGame(GameCommand(traceFile), environment, m_stderr);
    }
    std::string Stderr() const { return ReadAll(m_stderr); }
    // A file in the test's own directory, gone with the test.
    std::string File(const std::string& name) const { return (m_files.Path() / name).string(); }

    // Sends a press and a release of each key as fast as the connection takes them.
    void Storm(const std::vector<unsigned long>& keysyms) {
        Display* display = X().display();
        int sent = 0;
        for (unsigned long keysym : keysyms) {
            const KeyCode code = XKeysymToKeycode(display, keysym);
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            if (++sent % 64 == 0)
                XFlush(display);
        }
        XSync(display, False);
    }

private:
    e2e::ScratchDirectory m_files{"abuse"};
    std::string m_stderr;
    int m_started = 0;
};

TEST_F(AbusingOnX, TenThousandKeyReleasesLeaveTheGameAnsweringWithOneBoxAtATime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    X().Focus(form);

    constexpr int Releases = 10'000;
    const unsigned long keys[] = {XK_Left, XK_Right, XK_Up, XK_Down, XK_d, XK_c, XK_x, XK_v};
    std::vector<unsigned long> storm;
    std::uint32_t draw = 12345;
    for (int i = 0; i < Releases; ++i) {
        draw = draw * 1103515245u + 12345u;
        storm.push_back(keys[(draw >> 16) % 8]);
    }
    int longestAnswerMs = 0;
    int mostOpen = 0;
    {
        BoxWatch boxes(desktop->DisplayName());
        const auto stormStart = Clock::now();
        Storm(storm);
        Figure("key_storm_releases", std::to_string(Releases));
        Figure("key_storm_send_ms", std::to_string(MillisecondsSince(stormStart)));

        // Whatever boxes the storm brought are answered, each timed from its answer to its going;
        // the storm is over when the window, with no box open, has taken in all of it.
        for (int answered = 0;; ++answered) {
            ASSERT_TRUE(X().Settle(form)) << "the game stopped answering";
            const auto open = X().WindowsTitled(BoxTitle);
            if (open.empty())
                break;
            ASSERT_LT(answered, 100) << "the boxes kept coming";
            const auto asked = Clock::now();
            X().Focus(open[0]);
            X().Tap(XK_Return);
            const bool gone = e2e::WaitUntil(
                [&] {
                    const auto now = X().WindowsTitled(BoxTitle);
                    return std::find(now.begin(), now.end(), open[0]) == now.end();
                },
                10000);
            longestAnswerMs = std::max(longestAnswerMs, MillisecondsSince(asked));
            ASSERT_TRUE(gone) << "a box stopped answering";
        }

        // Then the window itself: after the next tick both cars are on the field, and the green
        // car driven onto the red one from wherever the storm left them crashes, with one box.
        std::optional<Point> red, green;
        const auto onField = [](const std::optional<Point>& car) {
            // The field's bounds in pixels: 50 to 4150 twips across, 100 to 2520 down.
            return car && car->x >= 3 && car->x <= 277 && car->y >= 6 && car->y <= 168;
        };
        EXPECT_TRUE(e2e::WaitUntil(
            [&] {
                // Cars that the storm left on each other crash at the next tick, under a box; once
                // it is answered they go back to their start places, read at the next look, not
                // from the picture drawn before.
                if (!X().WindowsTitled(BoxTitle).empty()) {
                    e2e::AnswerTheBox(*desktop);
                    return false;
                }
                red = SpriteAt(form, Red());
                green = SpriteAt(form, Green());
                return onField(red) && onField(green);
            },
            10000))
            << "a car is not on the field after the storm";
        ASSERT_TRUE(red && green);
        // A step is 100 twips, 6.67 pixels.
        const int across = static_cast<int>(std::lround((red->x - green->x) * 15 / 100.0));
        const int down = static_cast<int>(std::lround((red->y - green->y) * 15 / 100.0));
        const auto asked = Clock::now();
        X().Focus(form);
        X().Tap(across > 0 ? XK_v : XK_x, std::abs(across));
        X().Tap(down > 0 ? XK_c : XK_d, std::abs(down));
        ASSERT_EQ(X().WaitForWindows(BoxTitle, 1, 10000).size(), 1u) << "the window no longer plays";
        longestAnswerMs = std::max(longestAnswerMs, MillisecondsSince(asked));
        ASSERT_TRUE(e2e::AnswerTheBox(*desktop));
        EXPECT_TRUE(WaitForSpriteAt(form, Red(), RedStart) && WaitForSpriteAt(form, Green(), GreenStart))
            << "the crash did not put the cars back";
        mostOpen = boxes.MostOpenAtOnce();
    }
    // How quickly is a figure: a loaded machine only makes it slower.
    Figure("key_storm_longest_answer_ms", std::to_string(longestAnswerMs));
    Figure("key_storm_most_boxes_open", std::to_string(mostOpen));
    EXPECT_LE(mostOpen, 1);
    EXPECT_TRUE(game->Running());
}

TEST_F(AbusingOnX, HundredClicksOnEachButtonOpenOneWindowAndItsLoadBoxesOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Out of the way of the game windows, which open in the middle of the screen.
    XMoveWindow(X().display(), options, 0, 0);
    XSync(X().display(), False);
    ASSERT_TRUE(e2e::WaitUntil([&] { return X().Origin(options) == Point{0, 0}; }, 10000));
    BoxWatch boxes(desktop->DisplayName());
    struct Kind {
        const char* name;
        Point button;
        int loadMessages;
        Point redStart, redAfterLeft;
    };
    for (const Kind& kind :
         {Kind{"two_player", e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages, RedStart, {257, 168}},
          Kind{"one_player", e2e::OnePlayerButton, e2e::OnePlayerLoadMessages, {267, 167}, {260, 167}}}) {
        Display* display = X().display();
        const auto before = X().WindowsTitled(GameTitle);
        XTestFakeMotionEvent(display, -1, kind.button.x, kind.button.y, CurrentTime);
        XSync(display, False);
        for (int click = 0; click < 100; ++click) {
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        }
        XSync(display, False);
        // Boxes are answered until the mode's window shows.
        int loadBoxes = 0;
        Window form = 0;
        while (form == 0) {
            std::vector<Window> open;
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    open = X().WindowsTitled(BoxTitle);
                    for (Window window : X().WindowsTitled(GameTitle))
                        if (std::find(before.begin(), before.end(), window) == before.end())
                            form = window;
                    return !open.empty() || form != 0;
                },
                20000))
                << kind.name << ": neither a box nor the window came";
            if (form == 0) {
                ASSERT_TRUE(e2e::AnswerTheBox(*desktop));
                ++loadBoxes;
                ASSERT_LE(loadBoxes, 10) << "the boxes keep coming";
            }
        }
        // A key that moves the red car shows the window has taken in every click before it.
        ASSERT_TRUE(WaitForSpriteAt(form, Red(), kind.redStart)) << kind.name;
        X().Focus(form);
        X().Tap(XK_Left);
        EXPECT_TRUE(WaitForSpriteAt(form, Red(), kind.redAfterLeft)) << kind.name << ": the window takes no key";
        const std::size_t windows = X().WindowsTitled(GameTitle).size() - before.size();
        Figure(std::string("click_storm_") + kind.name + "_windows", std::to_string(windows));
        Figure(std::string("click_storm_") + kind.name + "_boxes", std::to_string(loadBoxes));
        EXPECT_EQ(windows, 1u) << kind.name;
        EXPECT_EQ(loadBoxes, kind.loadMessages) << kind.name;
        EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 0u) << kind.name << ": a box after the window";
    }
    EXPECT_LE(boxes.MostOpenAtOnce(), 1);
    EXPECT_TRUE(game->Running());
}

// A window behind an open box is blocked, like every window of the game while its one modal box
// is open: its close box does nothing. Pressing it must not crash the game nor open a second
// box, and the window must be whole and closable once the box is answered.
TEST_F(AbusingOnX, CloseBoxWhileACrashBoxIsOpenLeavesTheWindowWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    BoxWatch boxes(desktop->DisplayName());
    e2e::DriveGreenOntoRed(X(), form);
    ASSERT_EQ(X().WaitForWindows(BoxTitle, 1, 10000).size(), 1u);
    X().RequestClose(form);
    X().RequestClose(form);
    X().RequestClose(options);
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 1u) << "the crash box stays, alone";
    EXPECT_EQ(X().WindowsTitled(GameTitle).size(), 1u) << "the window stays behind its box";
    ASSERT_TRUE(e2e::AnswerTheBox(*desktop));
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), RedStart)) << "the crash put the cars back as ever";
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 0u) << "no box after the answer";
    ASSERT_EQ(X().WindowsTitled(GameTitle).size(), 1u);
    EXPECT_LE(boxes.MostOpenAtOnce(), 1);
    ASSERT_TRUE(game->Running()) << Describe(game->WaitStatus());
    X().RequestClose(form);
    EXPECT_EQ(X().WaitForWindows(GameTitle, 0, 10000).size(), 0u) << "the window closes when asked again";
    X().RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(10000));
    Figure("close_during_crash_box_exit", '"' + Describe(game->WaitStatus()) + '"');
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());
}

TEST_F(AbusingOnX, CloseBoxesWhileALoadBoxIsOpenLeaveTheLoadWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BoxWatch boxes(desktop->DisplayName());
    const Point origin = X().Origin(options);
    X().Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
    const auto first = X().WaitForWindows(BoxTitle, 1, 10000);
    ASSERT_EQ(first.size(), 1u);
    // The options window's close box, twice, then the load box's own close box, which answers it.
    X().RequestClose(options);
    X().RequestClose(options);
    ASSERT_TRUE(X().Settle(options));
    EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 1u);
    X().RequestClose(first[0]);
    int answered = 1;
    Window form = 0;
    // Boxes are answered until the window shows.
    while (form == 0) {
        ASSERT_TRUE(e2e::WaitUntil(
            [&] {
                const auto forms = X().WindowsTitled(GameTitle);
                form = forms.empty() ? 0 : forms[0];
                const auto open = X().WindowsTitled(BoxTitle);
                return form != 0 || (!open.empty() && open[0] != first[0]);
            },
            20000))
            << "neither a box nor the window came";
        if (form == 0) {
            ASSERT_TRUE(e2e::AnswerTheBox(*desktop));
            ++answered;
            ASSERT_LE(answered, 10) << "the boxes keep coming";
        }
    }
    EXPECT_EQ(answered, e2e::TwoPlayerLoadMessages) << "every load message once";
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 0u);
    EXPECT_LE(boxes.MostOpenAtOnce(), 1);
    ASSERT_TRUE(game->Running()) << Describe(game->WaitStatus());
    X().RequestClose(form);
    X().RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(10000));
    Figure("close_during_load_box_exit", '"' + Describe(game->WaitStatus()) + '"');
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());
}

TEST_F(AbusingOnX, TheXServerGoingAwayEndsTheGameWithAMessage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenTwoPlayer(), 0u);
    desktop->LoseServer();
    const auto gone = Clock::now();
    ASSERT_TRUE(game->WaitForEnd(10000)) << "the game outlives its display";
    const int ms = MillisecondsSince(gone);
    const int status = game->WaitStatus();
    std::string message = Stderr();
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    Figure("x_server_gone_exit", '"' + Describe(status) + '"');
    Figure("x_server_gone_exit_ms", std::to_string(ms));
    Figure("x_server_gone_message", '"' + message + '"');
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << Describe(status);
    // Qt's connection watcher or Xlib, whichever notices first, says so in one line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 0) << message;
    EXPECT_NE(message.find("X11 connection broke"), std::string::npos) << "not about the display: " << message;
    Figure("x_server_gone_lines", std::to_string(std::count(message.begin(), message.end(), '\n') + 1));
}

// A write to the server in the instant it went (in a full game that is rare: a window being
// drawn just then) does not end the game by SIGPIPE, and what the game's X11 platform says about
// that instant stays off the terminal; the game's own warnings do not. The window is the
// program's own, so that the moment is the test's.
TEST(AGameWhoseXServerWent, LivesThroughALateWriteAndKeepsThePlatformsEchoesOfItOffTheTerminal) {
    const e2e::ScratchDirectory directory("display-lost");
    const std::string log = (directory.Path() / "stderr").string();
    auto server = std::make_unique<e2e::XvfbServer>();
    e2e::Process program({{DISPLAY_LOST_ECHO}, e2e::OnXDisplay(server->DisplayName()), log, e2e::Logged::ErrorOnly});
    ASSERT_TRUE(e2e::WaitUntil([&] { return ReadAll(log).find("shown\n") != std::string::npos || !program.Running(); },
                               20000))
        << "the window was not shown:\n" << ReadAll(log);
    ASSERT_TRUE(program.Running()) << Describe(program.WaitStatus()) << ":\n" << ReadAll(log);
    server.reset();
    ASSERT_TRUE(program.WaitForEnd(20000)) << "the program did not see its display go";
    const std::string said = ReadAll(log);
    EXPECT_EQ(program.WaitStatus(), 0) << Describe(program.WaitStatus()) << ":\n" << said;
    EXPECT_NE(said.find("a warning of the game's own"), std::string::npos) << said;
    EXPECT_EQ(said.find("an echo of the lost display"), std::string::npos) << said;
}

TEST_F(AbusingOnX, SignalsEndTheGameAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NE(OpenTwoPlayer(), 0u);
        ASSERT_GT(game->Pid(), 0);
        kill(game->Pid(), signal);
        const auto sent = Clock::now();
        ASSERT_TRUE(game->WaitForEnd(10000)) << strsignal(signal);
        const int status = game->WaitStatus();
        const std::string name = signal == SIGTERM ? "term" : "int";
        Figure("signal_" + name + "_exit", '"' + Describe(status) + '"');
        Figure("signal_" + name + "_exit_ms", std::to_string(MillisecondsSince(sent)));
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == signal && !WCOREDUMP(status);
        EXPECT_TRUE(clean || bySignal) << Describe(status);
        game.reset();
    }
}

// What the game opens, traced from its start to its end through a short match.
struct Opened {
    std::set<std::string> written, sockets, started;
    int opens = 0;
};

Opened ReadTrace(const std::string& traceFile) {
    const std::regex opening(R"re((?:open|openat|creat)\(.*?"([^"]*)"(.*))re");
    const std::regex connecting(R"re(connect\(\d+, \{sa_family=(\w+)(?:, sun_path=(@?"[^"]*"|@?[^,}]*))?)re");
    const std::regex starting(R"re(execve\("([^"]*)")re");
    Opened opened;
    std::istringstream lines(ReadAll(traceFile));
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        const bool failed = line.find("= -1") != std::string::npos;
        if (std::regex_search(line, match, opening)) {
            ++opened.opens;
            const std::string flags = match[2];
            // /dev/null keeps nothing: a child that the toolkit forks opens it before its exec.
            const bool writing = flags.find("O_WRONLY") != std::string::npos ||
                                 flags.find("O_RDWR") != std::string::npos ||
                                 flags.find("O_CREAT") != std::string::npos || line.find("creat(") != std::string::npos;
            if (writing && match[1] != "/dev/null")
                opened.written.insert(match[1].str() + (failed ? " (failed)" : ""));
        } else if (std::regex_search(line, match, starting)) {
            if (match[1] != PONDRIGO_GAME)
                opened.started.insert(std::filesystem::path(match[1].str()).filename().string() +
                                      (failed ? " (not found)" : ""));
        } else if (std::regex_search(line, match, connecting)) {
            std::string address = match[2].str();
            address.erase(std::remove(address.begin(), address.end(), '"'), address.end());
            opened.sockets.insert(match[1].str() + " " + address);
        }
    }
    return opened;
}

std::string List(const std::set<std::string>& items) {
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return list.empty() ? "(none)" : list;
}

// The address of the accessibility bus that a session bus names, as a toolkit asks for it; empty
// where the session has none.
std::string AccessibilityBusAddress(const std::string& sessionBusAddress) {
    const std::string command = "DBUS_SESSION_BUS_ADDRESS='" + sessionBusAddress +
                                "' dbus-send --session --print-reply=literal --reply-timeout=10000"
                                " --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null";
    const std::string reply = e2e::CommandOutput(command);
    std::smatch path;
    static const std::regex unixPath(R"re(unix:(?:path|abstract)=([^,;\s]+))re");
    if (!std::regex_search(reply, path, unixPath))
        return {};
    return (reply.find("abstract=") != std::string::npos ? "@" : "") + path[1].str();
}

class TracingOnX : public AbusingOnX, public ::testing::WithParamInterface<bool> {
protected:
    TracingOnX() : AbusingOnX({.sessionBus = GetParam()}) {}
};

// Outside its windows the game may talk to the display, to the session's bus and to the
// accessibility bus it names, and to nothing else; it writes no file. With no session bus the
// toolkit may start one (dbus-launch, where dbus-x11 is installed): then that bus is the session's.
TEST_P(TracingOnX, OpensNoFileForWritingAndNoSocketButTheDisplaysAndTheSessions) {
    ASSERT_NE(e2e::CommandOutput("strace -V 2>/dev/null").find("strace"), std::string::npos)
        << "strace is missing: bash scripts/install-deps.sh test";
    const std::string trace = File("trace");
    ASSERT_NO_FATAL_FAILURE(Start(trace));
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    X().Focus(form);
    X().Tap(XK_Left, 3);
    X().Tap(XK_d, 3);
    ASSERT_TRUE(WaitForSpriteAt(form, Red(), {244, 168})) << "the match was not played";
    X().RequestClose(form);
    X().WaitForWindows(GameTitle, 0, 10000);
    X().RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(20000)) << "the game (or its trace) never ended";
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());

    const Opened opened = ReadTrace(trace);
    Figure(std::string("files_opened_for_writing") + (GetParam() ? "" : "_without_a_bus"), '"' + List(opened.written) + '"');
    Figure(std::string("sockets_connected") + (GetParam() ? "" : "_without_a_bus"), '"' + List(opened.sockets) + '"');
    // Not a failure: what the toolkit starts behind the game's back, for the figures.
    Figure(std::string("programs_started") + (GetParam() ? "" : "_without_a_bus"), '"' + List(opened.started) + '"');
    EXPECT_GT(opened.opens, 0) << "the trace saw nothing";
    EXPECT_TRUE(opened.written.empty()) << List(opened.written);

    std::set<std::string> allowed = {"AF_UNIX @/tmp/.X11-unix/X" + desktop->DisplayName().substr(1),
                                     "AF_UNIX /tmp/.X11-unix/X" + desktop->DisplayName().substr(1)};
    if (GetParam()) {
        allowed.insert("AF_UNIX " + desktop->BusSocket());
        if (const std::string accessibility = AccessibilityBusAddress(desktop->BusAddress());
            !accessibility.empty())
            allowed.insert("AF_UNIX " + accessibility);
    }
    const bool launchedABus = opened.started.count("dbus-launch") > 0;
    for (const auto& socket : opened.sockets) {
        // A bus that dbus-launch started listens on a socket of its own choosing.
        const bool launchedBus = launchedABus && !GetParam() &&
                                 (socket.rfind("AF_UNIX /tmp/dbus-", 0) == 0 || socket.rfind("AF_UNIX @/tmp/dbus-", 0) == 0);
        EXPECT_TRUE(allowed.count(socket) > 0 || launchedBus) << "a socket other than the display's and the session's: " << socket;
    }
}

INSTANTIATE_TEST_SUITE_P(SessionBus, TracingOnX, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnASessionBus" : "WithoutASessionBus"; });

} // namespace
