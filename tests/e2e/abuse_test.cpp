// The real game on a real X server, on the real clock, treated as badly as a player, a window
// manager or a session can: key storms, click storms, close boxes pressed at the worst moment,
// the X server going away, signals, and a look at everything the game opens.
//
// Each test prints its figures as "figure <name> <value>" lines for scripts/stress.sh.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_process.h"
#include "player.h"
#include "sprites.h"
#include "x_session.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

// The game started on a display, its stderr kept; optionally under `strace`, writing its
// trace to a file.
class Game : public e2e::GameProcess {
public:
    Game(const std::string& display, const std::string& traceFile = {})
        : Game(display, traceFile, StderrFile(s_started++)) {}

    std::string Stderr() const { return ReadAll(m_stderr); }

private:
    Game(const std::string& display, const std::string& traceFile, std::string stderrFile)
        : GameProcess(CommandLine(traceFile), display, EnvironmentFor(traceFile), stderrFile),
          m_stderr(std::move(stderrFile)) {}

    static std::vector<std::string> CommandLine(const std::string& traceFile) {
        if (traceFile.empty())
            return {PONDRIGO_GAME};
        return {"strace", "-f",      "-qq",        "-e", "trace=open,openat,creat,socket,connect,bind,execve",
                "-o",     traceFile, PONDRIGO_GAME};
    }
    static Environment EnvironmentFor(const std::string& traceFile) {
        // The sanitizer build's leak check cannot stop the world under a tracer.
        if (traceFile.empty())
            return {};
        return {{"ASAN_OPTIONS", "detect_leaks=0"}};
    }
    static std::string StderrFile(int number) {
        const auto dir = std::filesystem::temp_directory_path() / ("pondrigo-abuse-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return (dir / ("stderr-" + std::to_string(number))).string();
    }

    static inline int s_started = 0;
    std::string m_stderr;
};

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

class AbusingOnX : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<e2e::XvfbServer>();
        x = std::make_unique<e2e::XSession>(server->DisplayName());
    }
    void TearDown() override {
        game.reset();
        x.reset();
        server.reset();
    }

    void Start(const std::string& traceFile = {}) {
        game = std::make_unique<Game>(server->DisplayName(), traceFile);
        const auto windows = x->WaitForWindows(OptionsTitle, 1, 10000);
        ASSERT_EQ(windows.size(), 1u) << "the options window did not appear";
        options = windows[0];
        e2e::Sleep(200); // drawn and ready for input
    }

    Window OpenTwoPlayer() {
        return e2e::OpenGameWindow(*x, options, e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    }

    std::optional<Point> SpriteAt(Window window, const e2e::Sprite& sprite) {
        return e2e::SpriteInWindow(*x, window, sprite);
    }

    // Sends a press and a release of each key as fast as the connection takes them.
    void Storm(const std::vector<unsigned long>& keysyms) {
        Display* display = x->display();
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

    static e2e::Sprite Load(const char* name) {
        return e2e::LoadSprite(std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/" + name);
    }

    std::unique_ptr<e2e::XvfbServer> server;
    std::unique_ptr<e2e::XSession> x;
    std::unique_ptr<Game> game;
    Window options = 0;
};

TEST_F(AbusingOnX, TenThousandKeyReleasesLeaveTheGameAnsweringWithOneBoxAtATime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    const e2e::Sprite red = Load("red_car.gif"), green = Load("green_car.gif");
    x->Focus(form);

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
        BoxWatch boxes(server->DisplayName());
        const auto stormStart = Clock::now();
        Storm(storm);
        const auto stormMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stormStart).count();
        Figure("key_storm_releases", std::to_string(Releases));
        Figure("key_storm_send_ms", std::to_string(stormMs));

        // Answer whatever boxes the storm brought, timing each from when it was asked.
        for (int answered = 0; answered < 100; ++answered) {
            const auto boxesOpen = x->WaitForWindows(BoxTitle, 1, 300);
            if (boxesOpen.size() != 1)
                break;
            const auto asked = Clock::now();
            x->Focus(boxesOpen[0]);
            x->Tap(XK_Return);
            const bool gone = e2e::WaitUntil(
                [&] {
                    const auto open = x->WindowsTitled(BoxTitle);
                    return std::find(open.begin(), open.end(), boxesOpen[0]) == open.end();
                },
                5000);
            const int ms =
                static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count());
            longestAnswerMs = std::max(longestAnswerMs, ms);
            ASSERT_TRUE(gone) << "a box stopped answering";
        }
        EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 0u) << "the boxes kept coming";

        // Then the window itself: after the next tick both cars are on the field, and one more key
        // release moves the red car (or crashes it) within a second.
        e2e::Sleep(200);
        const auto redBefore = SpriteAt(form, red);
        const auto greenBefore = SpriteAt(form, green);
        ASSERT_TRUE(redBefore && greenBefore) << "a car is not on the window after the storm";
        for (const Point& car : {*redBefore, *greenBefore}) {
            // The field's bounds in pixels: 50 to 4150 twips across, 100 to 2520 down.
            EXPECT_GE(car.x, 3);
            EXPECT_LE(car.x, 277);
            EXPECT_GE(car.y, 6);
            EXPECT_LE(car.y, 168);
        }
        x->Focus(form);
        const auto asked = Clock::now();
        x->Tap(redBefore->y > 100 ? XK_Up : XK_Down);
        const bool answered = e2e::WaitUntil(
            [&] { return SpriteAt(form, red) != redBefore || !x->WindowsTitled(BoxTitle).empty(); }, 3000);
        const int ms =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count());
        longestAnswerMs = std::max(longestAnswerMs, ms);
        EXPECT_TRUE(answered) << "the window no longer answers a key";
        mostOpen = boxes.MostOpenAtOnce();
    }
    Figure("key_storm_longest_answer_ms", std::to_string(longestAnswerMs));
    Figure("key_storm_most_boxes_open", std::to_string(mostOpen));
    EXPECT_LT(longestAnswerMs, 1000);
    EXPECT_LE(mostOpen, 1);
    EXPECT_TRUE(game->Running());
}

TEST_F(AbusingOnX, HundredClicksOnEachButtonOpenOneWindowAndItsLoadBoxesOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Out of the way of the game windows, which open in the middle of the screen.
    XMoveWindow(x->display(), options, 0, 0);
    XSync(x->display(), False);
    e2e::Sleep(300);
    const Point origin = x->Origin(options);
    BoxWatch boxes(server->DisplayName());
    struct Kind {
        const char* name;
        Point button;
        int loadMessages;
    };
    std::size_t windowsBefore = 0;
    for (const Kind& kind : {Kind{"two_player", e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages},
                             Kind{"one_player", e2e::OnePlayerButton, e2e::OnePlayerLoadMessages}}) {
        Display* display = x->display();
        XTestFakeMotionEvent(display, -1, origin.x + kind.button.x, origin.y + kind.button.y, CurrentTime);
        XSync(display, False);
        for (int click = 0; click < 100; ++click) {
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        }
        XSync(display, False);
        int loadBoxes = 0;
        while (x->WaitForWindows(BoxTitle, 1, 1500).size() == 1) {
            ASSERT_TRUE(e2e::AnswerMessageBox(*x));
            ++loadBoxes;
            ASSERT_LE(loadBoxes, 10) << "the boxes keep coming";
        }
        const std::size_t windows = x->WindowsTitled(GameTitle).size() - windowsBefore;
        Figure(std::string("click_storm_") + kind.name + "_windows", std::to_string(windows));
        Figure(std::string("click_storm_") + kind.name + "_boxes", std::to_string(loadBoxes));
        EXPECT_EQ(windows, 1u) << kind.name;
        EXPECT_EQ(loadBoxes, kind.loadMessages) << kind.name;
        windowsBefore += windows;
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
    const e2e::Sprite red = Load("red_car.gif");
    BoxWatch boxes(server->DisplayName());
    x->Focus(form);
    x->Tap(XK_v, 38); // the green car right to 3920
    x->Tap(XK_c, 24); // and down onto the red car
    ASSERT_EQ(x->WaitForWindows(BoxTitle, 1, 5000).size(), 1u);
    x->RequestClose(form);
    x->RequestClose(form);
    x->RequestClose(options);
    e2e::Sleep(300);
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 1u) << "the crash box stays, alone";
    ASSERT_TRUE(e2e::AnswerMessageBox(*x));
    e2e::Sleep(300);
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 0u) << "no box after the answer";
    ASSERT_EQ(x->WindowsTitled(GameTitle).size(), 1u);
    EXPECT_EQ(SpriteAt(form, red), (Point{264, 168})) << "the crash put the cars back as ever";
    EXPECT_LE(boxes.MostOpenAtOnce(), 1);
    ASSERT_TRUE(game->Running()) << Describe(game->WaitStatus());
    x->RequestClose(form);
    EXPECT_EQ(x->WaitForWindows(GameTitle, 0, 3000).size(), 0u) << "the window closes when asked again";
    x->RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(5000));
    Figure("close_during_crash_box_exit", '"' + Describe(game->WaitStatus()) + '"');
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());
}

TEST_F(AbusingOnX, CloseBoxesWhileALoadBoxIsOpenLeaveTheLoadWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BoxWatch boxes(server->DisplayName());
    const Point origin = x->Origin(options);
    x->Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
    const auto first = x->WaitForWindows(BoxTitle, 1, 5000);
    ASSERT_EQ(first.size(), 1u);
    // The options window's close box, twice, then the load box's own close box, which answers it.
    x->RequestClose(options);
    x->RequestClose(options);
    e2e::Sleep(200);
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 1u);
    x->RequestClose(first[0]);
    int answered = 1;
    while (answered < e2e::TwoPlayerLoadMessages && x->WaitForWindows(BoxTitle, 1, 3000).size() == 1) {
        ASSERT_TRUE(e2e::AnswerMessageBox(*x));
        ++answered;
    }
    EXPECT_EQ(answered, e2e::TwoPlayerLoadMessages) << "every load message once";
    const auto forms = x->WaitForWindows(GameTitle, 1, 3000);
    ASSERT_EQ(forms.size(), 1u) << "the game window opens all the same";
    e2e::Sleep(300);
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 0u);
    EXPECT_LE(boxes.MostOpenAtOnce(), 1);
    ASSERT_TRUE(game->Running()) << Describe(game->WaitStatus());
    x->RequestClose(forms[0]);
    x->RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(5000));
    Figure("close_during_load_box_exit", '"' + Describe(game->WaitStatus()) + '"');
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());
}

TEST_F(AbusingOnX, TheXServerGoingAwayEndsTheGameWithAMessage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenTwoPlayer(), 0u);
    x.reset();
    server.reset();
    const auto gone = Clock::now();
    ASSERT_TRUE(game->WaitForEnd(3000)) << "the game outlives its display";
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - gone).count();
    const int status = game->WaitStatus();
    std::string message = game->Stderr();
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

TEST_F(AbusingOnX, SignalsEndTheGameAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NE(OpenTwoPlayer(), 0u);
        kill(game->Pid(), signal);
        ASSERT_TRUE(game->WaitForEnd(1000)) << strsignal(signal);
        const int status = game->WaitStatus();
        Figure(std::string("signal_") + (signal == SIGTERM ? "term" : "int") + "_exit", '"' + Describe(status) + '"');
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == signal && !WCOREDUMP(status);
        EXPECT_TRUE(clean || bySignal) << Describe(status);
        game.reset();
    }
}

// The display's socket is the one thing outside its windows that the game may touch.
TEST_F(AbusingOnX, OpensNoFileForWritingAndNoSocketButTheDisplays) {
    if (system("strace -V >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed";
    const std::string trace =
        (std::filesystem::temp_directory_path() / ("pondrigo-trace-" + std::to_string(getpid()))).string();
    ASSERT_NO_FATAL_FAILURE(Start(trace));
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    x->Focus(form);
    x->Tap(XK_Left, 3);
    x->Tap(XK_d, 3);
    e2e::Sleep(300);
    x->RequestClose(form);
    x->WaitForWindows(GameTitle, 0, 3000);
    x->RequestClose(options);
    ASSERT_TRUE(game->WaitForEnd(10000));
    EXPECT_TRUE(WIFEXITED(game->WaitStatus()) && WEXITSTATUS(game->WaitStatus()) == 0) << Describe(game->WaitStatus());

    const std::string display = server->DisplayName().substr(1);
    const std::regex opening(R"re((?:open|openat|creat)\(.*?"([^"]*)"(.*))re");
    const std::regex connecting(R"re(connect\(\d+, \{sa_family=(\w+)(?:, sun_path=(@?"[^"]*"|@?[^,}]*))?)re");
    const std::regex displaySocket("@?\"?/tmp/\\.X11-unix/X" + display + "\"?");
    const std::regex starting(R"re(execve\("([^"]*)")re");
    std::set<std::string> written, sockets, started;
    std::istringstream lines(ReadAll(trace));
    std::filesystem::remove(trace);
    std::string line;
    std::smatch match;
    int opened = 0;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, opening)) {
            ++opened;
            const std::string flags = match[2];
            // /dev/null keeps nothing: a child that the toolkit forks opens it before its exec.
            const bool writing = flags.find("O_WRONLY") != std::string::npos ||
                                 flags.find("O_RDWR") != std::string::npos ||
                                 flags.find("O_CREAT") != std::string::npos || line.find("creat(") != std::string::npos;
            if (writing && match[1] != "/dev/null")
                written.insert(match[1].str() + (line.find("= -1") != std::string::npos ? " (failed)" : ""));
        } else if (std::regex_search(line, match, starting)) {
            if (match[1] != PONDRIGO_GAME)
                started.insert(std::filesystem::path(match[1].str()).filename().string() +
                               (line.find("= -1") != std::string::npos ? " (not found)" : ""));
        } else if (std::regex_search(line, match, connecting)) {
            sockets.insert(match[1].str() + " " + match[2].str());
        }
    }
    EXPECT_GT(opened, 0) << "the trace saw nothing";
    std::string writtenList, socketList;
    for (const auto& path : written)
        writtenList += (writtenList.empty() ? "" : ", ") + path;
    for (const auto& socket : sockets)
        socketList += (socketList.empty() ? "" : ", ") + socket;
    Figure("files_opened_for_writing", '"' + (writtenList.empty() ? std::string("(none)") : writtenList) + '"');
    Figure("sockets_connected", '"' + socketList + '"');
    // Not a failure: what the toolkit tries to start behind the game's back (D-Bus's autolaunch
    // when there is no session bus), for the figures.
    std::string startedList;
    for (const auto& program : started)
        startedList += (startedList.empty() ? "" : ", ") + program;
    Figure("programs_started", '"' + startedList + '"');
    EXPECT_TRUE(written.empty()) << writtenList;
    for (const auto& socket : sockets) {
        const std::string address = socket.substr(socket.find(' ') + 1);
        EXPECT_TRUE(socket.rfind("AF_UNIX ", 0) == 0 && std::regex_match(address, displaySocket))
            << "a socket other than the display's: " << socket;
    }
}

} // namespace
