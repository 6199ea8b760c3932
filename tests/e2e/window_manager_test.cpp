// The game under a window manager (openbox) on Xvfb: its message boxes as the window manager
// sees and shows them.
#include "game_on_x.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <optional>

namespace {

using e2e::BoxTitle;
using e2e::OptionsTitle;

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

class UnderAWindowManager : public e2e::GameOnX {
protected:
    UnderAWindowManager() : GameOnX({.windowManager = true}) {}

    void SetUp() override {
        GameOnX::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(e2e::WaitUntil([&] { return FrameExtents(X().display(), options).size() == 4; }, 10000));
    }

    // Asks the window manager to make a window the active one, as a taskbar does; true once
    // it is.
    bool Activate(Window window) {
        Display* display = X().display();
        const Window root = DefaultRootWindow(display);
        const auto active = [&] {
            const std::vector<long> now = e2e::LongProperty(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
            return !now.empty() && static_cast<Window>(now[0]) == window;
        };
        if (active())
            return true;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // from a pager or taskbar, which the window manager obeys
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display, False);
        return e2e::WaitUntil(active, 2000);
    }

    // Waits for a box that the window manager has framed.
    Window FramedBox() {
        const auto boxes = X().WaitForWindows(BoxTitle, 1, 10000);
        if (boxes.size() != 1)
            return 0;
        e2e::WaitUntil([&] { return FrameExtents(X().display(), boxes[0]).size() == 4; }, 10000);
        return boxes[0];
    }
    // Clicks "Two player" and waits for its first load message.
    Window FirstBox() {
        const e2e::Point origin = X().Origin(options);
        X().Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
        return FramedBox();
    }
};

TEST_F(UnderAWindowManager, ABoxIsADialogOfItsOpenerWithACloseBoxOnly) {
    const Window box = FirstBox();
    ASSERT_NE(box, 0u);
    Window transientFor = 0;
    ASSERT_TRUE(XGetTransientForHint(X().display(), box, &transientFor));
    EXPECT_EQ(transientFor, options) << "a load message belongs to the window it was opened from";
    const std::vector<long> type = e2e::LongProperty(X().display(), box, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    ASSERT_FALSE(type.empty());
    EXPECT_EQ(static_cast<Atom>(type[0]), XInternAtom(X().display(), "_NET_WM_WINDOW_TYPE_DIALOG", False));
    const std::vector<long> motif = X().MotifHints(box);
    ASSERT_GE(motif.size(), 1u);
    EXPECT_TRUE(motif[0] & 1) << "a box says which functions it has";
    ExpectOnlyClosing(motif);
}

TEST_F(UnderAWindowManager, AMinimizedBoxComesBackAndCanBeAnswered) {
    const Window box = FirstBox();
    ASSERT_NE(box, 0u);
    // The box comes back too soon to be seen minimized; the window manager's unmapping of it
    // shows that it was.
    XSelectInput(X().display(), box, StructureNotifyMask);
    // What a frame's minimize button or a taskbar sends.
    XIconifyWindow(X().display(), box, DefaultScreen(X().display()));
    XSync(X().display(), False);
    XEvent event;
    EXPECT_TRUE(e2e::WaitUntil([&] { return XCheckTypedWindowEvent(X().display(), box, UnmapNotify, &event); }, 10000))
        << "the window manager did not minimize the box";
    EXPECT_TRUE(e2e::WaitUntil(
        [&] { return WmState(X().display(), box) == NormalState && X().WindowsTitled(BoxTitle).size() == 1; }, 10000))
        << "the box stays minimized";
    EXPECT_EQ(WmState(X().display(), options), NormalState);
    EXPECT_TRUE(e2e::AnswerTheBox(*desktop));
}

TEST_F(UnderAWindowManager, EveryBoxShowsItsWholeTitle) {
    // A window of the test's own, wide enough for any title, shows how the window manager
    // draws "Pondrigo" in full.
    Display* display = X().display();
    const Window reference = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 500, 100, 0, 0, 0xFFFFFF);
    XStoreName(display, reference, BoxTitle.c_str());
    XChangeProperty(display, reference, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(BoxTitle.data()), static_cast<int>(BoxTitle.size()));
    XMapWindow(display, reference);
    XSync(display, False);
    ASSERT_TRUE(e2e::WaitUntil([&] { return FrameExtents(display, reference).size() == 4; }, 10000));
    // Taken as the window manager draws the bar, active and then inactive, once it has stopped
    // drawing it. A box is compared with both: whether the window manager lets it be the active
    // window at once (on a loaded machine it may not) says nothing about its title.
    struct Look {
        e2e::Shot bar;
        std::pair<int, int> columns;
    };
    std::vector<Look> looks;
    for (const Window activeOne : {reference, options}) {
        e2e::Shot bar;
        std::optional<std::pair<int, int>> columns;
        ASSERT_TRUE(e2e::WaitUntil(
            [&] {
                if (!Activate(activeOne))
                    return false;
                const e2e::Shot previous = bar;
                bar = TitleBar(X(), reference);
                columns = TitleColumns(bar);
                return columns.has_value() && bar.pixels == previous.pixels;
            },
            10000));
        looks.push_back({bar, *columns});
    }
    XDestroyWindow(display, reference);
    XSync(display, False);

    const e2e::Point origin = X().Origin(options);
    X().Click({origin.x + e2e::TwoPlayerButton.x, origin.y + e2e::TwoPlayerButton.y});
    // The load's three messages, then the shortest box a match brings: the crash.
    for (int message = 0; message <= e2e::TwoPlayerLoadMessages; ++message) {
        if (message == e2e::TwoPlayerLoadMessages) {
            const auto forms = X().WaitForWindows(e2e::GameTitle, 1, 10000);
            ASSERT_EQ(forms.size(), 1u);
            e2e::DriveGreenOntoRed(X(), forms[0]);
        }
        const Window box = FramedBox();
        ASSERT_NE(box, 0u) << "message " << message << " did not come";
        EXPECT_TRUE(e2e::WaitUntil(
            [&] {
                Activate(box);
                const e2e::Shot bar = TitleBar(X(), box);
                return std::any_of(looks.begin(), looks.end(),
                                   [&](const Look& look) { return ShowsBlock(bar, look.bar, look.columns); });
            },
            10000))
            << "message " << message << ": the title is cut";
        ASSERT_TRUE(e2e::AnswerTheBox(*desktop));
    }
}

} // namespace
