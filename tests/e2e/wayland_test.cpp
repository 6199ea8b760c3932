// The game on a Wayland compositor: weston, nested in Xvfb through its X11 back end, so that
// XTest input reaches it. What the compositor shows is read from its scene graph (weston's
// debug protocol).
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_process.h"
#include "player.h"
#include "x_session.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::OptionsTitle;

// Qt's own frame on Wayland: 3 pixels round the window and a 30-pixel title bar; maximize is
// the middle one of the three buttons at the title bar's right end.
constexpr int FrameLeft = 3, FrameTop = 30, FrameWidth = 6, FrameHeight = 33;
constexpr e2e::Point MaximizeButton{278, 15};
constexpr e2e::Point CloseButton{301, 15};

class Weston {
public:
    explicit Weston(const std::string& display) {
        m_runtimeDir = std::filesystem::temp_directory_path() / ("pondrigo-weston-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_runtimeDir);
        std::filesystem::permissions(m_runtimeDir, std::filesystem::perms::owner_all);
        m_socket = "pondrigo-" + std::to_string(getpid());
        // No panel: its launcher would start a terminal where a click meant for the game lands
        // while a window is being placed anew.
        const std::string config = (m_runtimeDir / "weston.ini").string();
        std::ofstream(config) << "[shell]\npanel-position=none\n";
        m_pid = fork();
        if (m_pid == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
            const std::string socket = "--socket=" + m_socket;
            const std::string configOption = "--config=" + config;
            execlp("weston", "weston", "--backend=x11-backend.so", "--use-pixman", socket.c_str(), "--width=800",
                   "--height=560", "--idle-time=0", "--debug", configOption.c_str(), "--log=/dev/null",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it answers on its debug protocol.
        e2e::WaitUntil([&] { return SceneGraph().find("Output") != std::string::npos; }, 20000);
    }
    ~Weston() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        std::filesystem::remove_all(m_runtimeDir);
    }

    std::vector<std::pair<std::string, std::string>> ClientEnvironment() const {
        return {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", m_socket}, {"XDG_RUNTIME_DIR", m_runtimeDir}};
    }

    struct View {
        int surface = 0;
        std::string title;
        e2e::Point at;
        int width = 0, height = 0;
    };
    // The top-level windows on screen, from weston's scene graph.
    std::vector<View> Windows() const {
        const std::string text = SceneGraph();
        static const std::regex view(
            R"(surface ID (\d+), top-level window '([^\n]*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
        std::vector<View> views;
        for (std::sregex_iterator it(text.begin(), text.end(), view), end; it != end; ++it) {
            const int x1 = std::stoi((*it)[3]), y1 = std::stoi((*it)[4]);
            views.push_back(
                {std::stoi((*it)[1]), (*it)[2], {x1, y1}, std::stoi((*it)[5]) - x1, std::stoi((*it)[6]) - y1});
        }
        return views;
    }
    // Where weston draws the pointer, if it has drawn it yet.
    std::optional<e2e::Point> Pointer() const {
        const std::string text = SceneGraph();
        static const std::regex cursor(R"(, cursor, [^\n]*\n\s*position: \((-?\d+), (-?\d+)\))");
        std::smatch found;
        if (!std::regex_search(text, found, cursor))
            return std::nullopt;
        return e2e::Point{std::stoi(found[1]), std::stoi(found[2])};
    }
    std::vector<View> WindowsTitled(const std::string& title) const {
        std::vector<View> found;
        for (const View& v : Windows())
            if (v.title == title)
                found.push_back(v);
        return found;
    }

private:
    std::string SceneGraph() const {
        const std::string command = "XDG_RUNTIME_DIR='" + m_runtimeDir.string() + "' WAYLAND_DISPLAY=" + m_socket +
                                    " timeout 5 weston-debug scene-graph 2>/dev/null";
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t read;
            while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                text.append(buffer, read);
            pclose(pipe);
        }
        return text;
    }

    int m_pid = -1;
    std::filesystem::path m_runtimeDir;
    std::string m_socket;
};

class OnWayland : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<e2e::XvfbServer>();
        x = std::make_unique<e2e::XSession>(server->DisplayName());
        weston = std::make_unique<Weston>(server->DisplayName());
    }
    static void TearDownTestSuite() {
        weston.reset();
        x.reset();
        server.reset();
    }

    void SetUp() override {
        game = std::make_unique<e2e::GameProcess>(PONDRIGO_GAME, server->DisplayName(), weston->ClientEnvironment());
        ASSERT_TRUE(e2e::WaitUntil([&] { return WindowTitled(OptionsTitle).has_value(); }, 20000))
            << "the options window did not appear";
        // In some sessions weston's nested X11 back end never takes the pointer's motion (its
        // pointer stays where it started, whatever moves, before the game is touched), and then
        // no click reaches any window. Such a session cannot show anything about the game.
        int step = 0;
        const bool pointerFollows = e2e::WaitUntil(
            [&] {
                const e2e::Point to{100 + 10 * (step++ % 10), 400};
                XTestFakeMotionEvent(x->display(), -1, to.x, to.y, CurrentTime);
                XSync(x->display(), False);
                e2e::Sleep(50);
                const auto at = weston->Pointer();
                return at && std::abs(at->x - to.x) < 40 && std::abs(at->y - to.y) < 40;
            },
            5000);
        if (!pointerFollows)
            GTEST_SKIP() << "weston's pointer does not follow the X server's in this session";
    }
    void TearDown() override { game.reset(); }

    std::optional<Weston::View> WindowTitled(const std::string& title) {
        const auto found = weston->WindowsTitled(title);
        if (found.size() != 1)
            return std::nullopt;
        return found[0];
    }
    // A point of a window's surface, its frame included, on the X screen weston shows.
    static e2e::Point On(const Weston::View& window, e2e::Point at) { return {window.at.x + at.x, window.at.y + at.y}; }
    static e2e::Point OnClient(const Weston::View& window, e2e::Point at) {
        return On(window, {FrameLeft + at.x, FrameTop + at.y});
    }
    static bool HasFixedSize(const Weston::View& window) {
        return window.width == 312 + FrameWidth && window.height == 213 + FrameHeight;
    }

    // A click as weston's nested back end takes it: it follows the pointer by its motion
    // events, so the pointer moves within weston's window before the button goes down.
    void Click(e2e::Point at) {
        for (const e2e::Point step : {e2e::Point{at.x - 5, at.y - 5}, at}) {
            XTestFakeMotionEvent(x->display(), -1, step.x, step.y, CurrentTime);
            XSync(x->display(), False);
            e2e::Sleep(30);
        }
        x->Click(at);
    }

    // Clicks maximize and watches the window through the repaints that would show a
    // mismatched size: the program must keep running, and the window must come back (as a new
    // surface, which shows that the maximize really came) at 312 x 213.
    void Maximize(const std::string& title, e2e::Point repaintAt) {
        const auto before = WindowTitled(title);
        ASSERT_TRUE(before.has_value());
        Click(On(*before, MaximizeButton));
        for (int look = 0; look < 10; ++look) {
            if (const auto now = WindowTitled(title)) {
                const e2e::Point to = OnClient(*now, look % 2 ? repaintAt : e2e::Point{156, 20});
                XTestFakeMotionEvent(x->display(), -1, to.x, to.y, CurrentTime);
                XSync(x->display(), False);
            }
            e2e::Sleep(50);
            ASSERT_TRUE(game->Running()) << "the program ended after maximize";
        }
        std::optional<Weston::View> after;
        EXPECT_TRUE(e2e::WaitUntil(
            [&] {
                after = WindowTitled(title);
                return after && after->surface != before->surface;
            },
            5000))
            << title << ": the maximize never came";
        EXPECT_TRUE(e2e::WaitUntil(
            [&] {
                after = WindowTitled(title);
                return after && HasFixedSize(*after);
            },
            3000))
            << title << " changed its size";
        e2e::Sleep(300);
        EXPECT_TRUE(game->Running()) << "the program ended after maximize";
    }

    // Opens the two-player window from the options window and answers its load messages.
    void OpenTwoPlayer() {
        const auto options = WindowTitled(OptionsTitle);
        ASSERT_TRUE(options.has_value());
        Click(OnClient(*options, e2e::TwoPlayerButton));
        for (int message = 0; message < e2e::TwoPlayerLoadMessages; ++message) {
            std::optional<Weston::View> box;
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    box = WindowTitled(BoxTitle);
                    return box.has_value();
                },
                10000))
                << "message " << message << " did not come";
            // The player turns to the box, clicking its title bar, and answers with Enter.
            Click(On(*box, {40, 15}));
            x->Tap(XK_Return);
            // The next box may open at once, and may get the same surface number: wait for this
            // one to go, or for a box that weston has placed anew.
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    const auto now = WindowTitled(BoxTitle);
                    return !now || now->surface != box->surface || !(now->at == box->at) || now->width != box->width;
                },
                5000))
                << "message " << message << " was not answered";
        }
        ASSERT_TRUE(e2e::WaitUntil([&] { return WindowTitled(GameTitle).has_value(); }, 10000));
        EXPECT_TRUE(HasFixedSize(*WindowTitled(GameTitle)));
    }

    static inline std::unique_ptr<e2e::XvfbServer> server;
    static inline std::unique_ptr<e2e::XSession> x;
    static inline std::unique_ptr<Weston> weston;
    std::unique_ptr<e2e::GameProcess> game;
};

// Each test has a weston of its own. After a window has come back as a new surface, weston's
// nested X11 back end at times stops following the test's pointer, so closing by the frame and
// the maximizes are tried in separate sessions.
TEST_F(OnWayland, TheLoadsMessagesAreAnsweredAndTheLastCloseEndsTheGame) {
    ASSERT_TRUE(HasFixedSize(*WindowTitled(OptionsTitle)));
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    for (const std::string& title : {GameTitle, OptionsTitle}) {
        const auto window = WindowTitled(title);
        ASSERT_TRUE(window.has_value()) << title;
        Click(On(*window, CloseButton));
        ASSERT_TRUE(e2e::WaitUntil([&] { return !WindowTitled(title).has_value(); }, 5000))
            << title << " did not close";
    }
    EXPECT_EQ(game->WaitForExit(5000), 0);
}

TEST_F(OnWayland, MaximizeLeavesTheOptionsWindowItsSize) {
    ASSERT_NO_FATAL_FAILURE(Maximize(OptionsTitle, e2e::OnePlayerButton));
}

TEST_F(OnWayland, MaximizeLeavesAGameWindowItsSize) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(Maximize(GameTitle, {20, 20}));
}

} // namespace
