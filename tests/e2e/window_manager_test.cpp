// The game under a window manager (openbox) on Xvfb: its message boxes as the window manager
// sees and shows them.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_process.h"
#include "player.h"
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using e2e::BoxTitle;
using e2e::OptionsTitle;

// openbox with its system-wide configuration, on the given display.
class Openbox {
public:
    explicit Openbox(const std::string& display) {
        m_home = std::filesystem::temp_directory_path() / ("pondrigo-openbox-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_home);
        m_pid = fork();
        if (m_pid == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("HOME", m_home.c_str(), 1);
            execlp("openbox", "openbox", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Openbox() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        std::filesystem::remove_all(m_home);
    }

private:
    int m_pid = -1;
    std::filesystem::path m_home;
};

// left, right, top, bottom
std::vector<long> FrameExtents(Display* display, Window window) {
    return e2e::LongProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

long WmState(Display* display, Window window) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const std::vector<long> state = e2e::LongProperty(display, window, "WM_STATE", wmState);
    return state.empty() ? -1 : state[0];
}

// The title bar's pixels, frame border to frame border.
e2e::Shot TitleBar(e2e::XSession& x, Window window) {
    const std::vector<long> extents = FrameExtents(x.display(), window);
    XWindowAttributes attributes;
    XGetWindowAttributes(x.display(), window, &attributes);
    if (extents.size() != 4)
        return {};
    const e2e::Point origin = x.Origin(window);
    return x.Grab(origin.x - static_cast<int>(extents[0]), origin.y - static_cast<int>(extents[2]) + 2,
                  attributes.width + static_cast<int>(extents[0] + extents[1]), static_cast<int>(extents[2]) - 4);
}

// The columns of a title bar that hold its title's letters: those between the icon and the
// buttons that differ from the bar's plain background.
std::optional<std::pair<int, int>> TitleColumns(const e2e::Shot& bar) {
    const int background = 30;
    std::optional<std::pair<int, int>> found;
    for (int column = background + 1; column < bar.width - 100; ++column) {
        for (int row = 0; row < bar.height; ++row) {
            if (bar.At(column, row) != bar.At(background, row)) {
                if (!found)
                    found = std::pair{column, column};
                found->second = column;
                break;
            }
        }
    }
    return found;
}

bool ShowsBlock(const e2e::Shot& bar, const e2e::Shot& reference, std::pair<int, int> columns) {
    if (bar.height != reference.height)
        return false;
    const int width = columns.second - columns.first + 1;
    for (int at = 0; at + width <= bar.width; ++at) {
        bool same = true;
        for (int column = 0; column < width && same; ++column)
            for (int row = 0; row < bar.height && same; ++row)
                same = bar.At(at + column, row) == reference.At(columns.first + column, row);
        if (same)
            return true;
    }
    return false;
}

class UnderAWindowManager : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<e2e::XvfbServer>();
        x = std::make_unique<e2e::XSession>(server->DisplayName());
        openbox = std::make_unique<Openbox>(server->DisplayName());
        ASSERT_TRUE(e2e::WaitUntil(
            [&] {
                return !e2e::LongProperty(x->display(), DefaultRootWindow(x->display()), "_NET_SUPPORTING_WM_CHECK",
                                          XA_WINDOW)
                            .empty();
            },
            10000))
            << "openbox did not start";
    }
    static void TearDownTestSuite() {
        openbox.reset();
        x.reset();
        server.reset();
    }

    void SetUp() override {
        game = std::make_unique<e2e::GameProcess>(PONDRIGO_GAME, server->DisplayName());
        const auto windows = x->WaitForWindows(OptionsTitle, 1, 10000);
        ASSERT_EQ(windows.size(), 1u) << "the options window did not appear";
        options = windows[0];
        ASSERT_TRUE(e2e::WaitUntil([&] { return FrameExtents(x->display(), options).size() == 4; }, 5000));
    }
    void TearDown() override { game.reset(); }

    // Clicks "Two player" and waits for its first load message.
    Window FirstBox() {
        const e2e::Point origin = x->Origin(options);
        x->Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
        const auto boxes = x->WaitForWindows(BoxTitle, 1, 10000);
        if (boxes.size() != 1)
            return 0;
        e2e::WaitUntil([&] { return FrameExtents(x->display(), boxes[0]).size() == 4; }, 5000);
        return boxes[0];
    }

    static inline std::unique_ptr<e2e::XvfbServer> server;
    static inline std::unique_ptr<e2e::XSession> x;
    static inline std::unique_ptr<Openbox> openbox;
    std::unique_ptr<e2e::GameProcess> game;
    Window options = 0;
};

TEST_F(UnderAWindowManager, ABoxIsADialogOfItsOpenerWithACloseBoxOnly) {
    const Window box = FirstBox();
    ASSERT_NE(box, 0u);
    Window transientFor = 0;
    ASSERT_TRUE(XGetTransientForHint(x->display(), box, &transientFor));
    EXPECT_EQ(transientFor, options) << "a load message belongs to the window it was opened from";
    const std::vector<long> type = e2e::LongProperty(x->display(), box, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    ASSERT_FALSE(type.empty());
    EXPECT_EQ(static_cast<Atom>(type[0]), XInternAtom(x->display(), "_NET_WM_WINDOW_TYPE_DIALOG", False));
    const std::vector<long> motif = x->MotifHints(box);
    ASSERT_GE(motif.size(), 3u);
    ASSERT_TRUE(motif[0] & 1) << "functions given";
    EXPECT_FALSE(motif[1] & 0x01) << "all functions";
    EXPECT_FALSE(motif[1] & 0x08) << "minimize";
    EXPECT_FALSE(motif[1] & 0x10) << "maximize";
    EXPECT_TRUE(motif[1] & 0x20) << "close";
    ASSERT_TRUE(motif[0] & 2) << "decorations given";
    EXPECT_FALSE(motif[2] & 0x01) << "all decorations";
    EXPECT_FALSE(motif[2] & 0x20) << "minimize button";
    EXPECT_FALSE(motif[2] & 0x40) << "maximize button";
}

TEST_F(UnderAWindowManager, AMinimizedBoxComesBackAndCanBeAnswered) {
    const Window box = FirstBox();
    ASSERT_NE(box, 0u);
    // The box comes back too soon to be seen minimized; the window manager's unmapping of it
    // shows that it was.
    XSelectInput(x->display(), box, StructureNotifyMask);
    // What a frame's minimize button or a taskbar sends.
    XIconifyWindow(x->display(), box, DefaultScreen(x->display()));
    XSync(x->display(), False);
    XEvent event;
    EXPECT_TRUE(e2e::WaitUntil([&] { return XCheckTypedWindowEvent(x->display(), box, UnmapNotify, &event); }, 1000))
        << "the window manager did not minimize the box";
    EXPECT_TRUE(e2e::WaitUntil(
        [&] { return WmState(x->display(), box) == NormalState && x->WindowsTitled(BoxTitle).size() == 1; }, 1000))
        << "the box stays minimized";
    EXPECT_EQ(WmState(x->display(), options), NormalState);
    EXPECT_TRUE(e2e::AnswerMessageBox(*x));
}

TEST_F(UnderAWindowManager, EveryBoxShowsItsWholeTitle) {
    // A window of the test's own, wide enough for any title, shows how the window manager
    // draws "Pondrigo" in full.
    Display* display = x->display();
    const Window reference = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 500, 100, 0, 0, 0xFFFFFF);
    XStoreName(display, reference, BoxTitle.c_str());
    XChangeProperty(display, reference, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(BoxTitle.data()), static_cast<int>(BoxTitle.size()));
    XMapWindow(display, reference);
    XSync(display, False);
    ASSERT_TRUE(e2e::WaitUntil([&] { return FrameExtents(display, reference).size() == 4; }, 5000));
    x->Focus(reference);
    std::optional<std::pair<int, int>> columns;
    e2e::Shot full;
    // Taken once the window manager has drawn the bar as active and has stopped drawing it.
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            const std::vector<long> active =
                e2e::LongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
            if (active.empty() || static_cast<Window>(active[0]) != reference)
                return false;
            const e2e::Shot previous = full;
            full = TitleBar(*x, reference);
            columns = TitleColumns(full);
            return columns.has_value() && full.pixels == previous.pixels;
        },
        5000));
    XDestroyWindow(display, reference);
    XSync(display, False);

    const e2e::Point origin = x->Origin(options);
    x->Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
    // The load's three messages, then the shortest box a match brings: the crash.
    for (int message = 0; message <= e2e::TwoPlayerLoadMessages; ++message) {
        if (message == e2e::TwoPlayerLoadMessages) {
            const auto forms = x->WaitForWindows(e2e::GameTitle, 1, 5000);
            ASSERT_EQ(forms.size(), 1u);
            x->Focus(forms[0]);
            x->Tap(XK_v, 38); // the green car right to above the red one
            x->Tap(XK_c, 24); // and down onto it
        }
        const auto boxes = x->WaitForWindows(BoxTitle, 1, 10000);
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_TRUE(e2e::WaitUntil([&] { return FrameExtents(display, boxes[0]).size() == 4; }, 5000));
        x->Focus(boxes[0]);
        EXPECT_TRUE(e2e::WaitUntil([&] { return ShowsBlock(TitleBar(*x, boxes[0]), full, *columns); }, 5000))
            << "message " << message << ": the title is cut";
        ASSERT_TRUE(e2e::AnswerMessageBox(*x));
    }
}

} // namespace
