// What only Wayland has, with the real game on Wayland compositors, each started by the test:
// app ids, activation requests, the compositor's own maximize and fullscreen, KWin's title bar,
// GNOME with XWayland. Played as a player plays it, and nothing checked but what the compositor
// shows (its windows and the screen's pixels) and what the game says to it (its own protocol
// log, WAYLAND_DEBUG, which shows every window the game makes and every size the compositor
// asks of it). What the game does alike on every desktop is in every_desktop_test.cpp.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_on_a_desktop.h"
#include "gnome_session.h"
#include "picture_data.h"
#include "sprites.h"
#include "x_session.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <linux/input-event-codes.h>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::Joined;
using e2e::OptionsTitle;
using e2e::Point;
using e2e::ProtocolLog;
using e2e::Toplevel;

class OnAWaylandDesktop : public e2e::GameOnADesktop, public ::testing::TestWithParam<e2e::DesktopToStart> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
    void TearDown() override { Stop(); }
};

// A desktop finds a window's entry (its icon, its name in a dock or overview) by the app id:
// every window the game makes gives the entry's, the options window, the load boxes and the match.
TEST_P(OnAWaylandDesktop, EveryWindowGivesItsDesktopEntrysAppId) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    const ProtocolLog& log = Log();
    ASSERT_EQ(log.toplevels.size(), 2u + e2e::TwoPlayerLoadMessages);
    for (const auto& window : log.toplevels)
        EXPECT_EQ(window.appId, PONDRIGO_APP_ID) << window.title;
}

// A box answered is no reason to ask for attention: the compositor hands the options window the
// keyboard back by itself, and a request that lands once the focus has moved on makes sway mark
// the window urgent (a red title).
TEST_P(OnAWaylandDesktop, TheLoadBoxesAreAnsweredWithNoCallForAttention) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    for (const auto& options : Log().Titled(OptionsTitle))
        EXPECT_EQ(options.activationRequests, 0) << "the options window asked to be activated";
}

// The compositor's own maximize of one load box and fullscreen of the next: each box stays the
// one window it was, is answered as ever, and the game goes on to its match.
TEST_P(OnAWaylandDesktop, AMaximizedOrFullscreenLoadBoxIsAnsweredAndTheGameGoesOn) {
    const auto options = Window(OptionsTitle);
    ASSERT_TRUE(options.has_value());
    m_desktop->Click({options->client.x + e2e::TwoPlayerButton.x, options->client.y + e2e::TwoPlayerButton.y});
    for (int message = 0; message < e2e::TwoPlayerLoadMessages; ++message) {
        const auto box = e2e::WaitForToplevel(*m_desktop, BoxTitle, 10000);
        ASSERT_TRUE(box.has_value()) << "load box " << message << " did not come";
        if (message < 2) {
            // The first box maximized, the second fullscreened.
            if (message == 0)
                m_desktop->Maximize(*box);
            else
                m_desktop->Fullscreen(*box);
            const auto askedAnotherSize = [&] {
                const auto boxes = Log().Titled(BoxTitle);
                return static_cast<int>(boxes.size()) > message && boxes[message].AskedToGrow();
            };
            const bool granted =
                message == 0 ? m_desktop->MaximizesFixedSizeWindows() : m_desktop->FullscreensFixedSizeWindows();
            if (!granted) {
                ASSERT_TRUE(GameHasTakenAllSentBefore());
                EXPECT_FALSE(askedAnotherSize()) << "the compositor was to refuse a box of fixed size, but asked load box "
                                                 << message << " for another size";
            } else {
                ASSERT_TRUE(e2e::WaitUntil(askedAnotherSize, 10000))
                    << "the compositor never asked load box " << message << " for another size";
                // Maximized, a window must take exactly the size configured; the box takes it
                // fullscreen too, its text and button centred in it.
                std::pair<int, int> configured, answered;
                EXPECT_TRUE(e2e::WaitUntil(
                    [&] {
                        const auto boxes = Log().Titled(BoxTitle);
                        if (static_cast<int>(boxes.size()) <= message || boxes[message].geometries.empty())
                            return false;
                        configured = boxes[message].configures.back();
                        answered = boxes[message].geometries.back();
                        return answered == configured;
                    },
                    5000))
                    << "load box " << message << " was configured " << configured.first << " x "
                    << configured.second << " and set its geometry to " << answered.first << " x "
                    << answered.second;
            }
        }
        // The player turns to the box where it now stands and answers it.
        ASSERT_NO_FATAL_FAILURE(AnswerLoadBox(message, 5000));
    }
    EXPECT_EQ(Log().Titled(BoxTitle).size(), static_cast<std::size_t>(e2e::TwoPlayerLoadMessages))
        << "load boxes made anew";
    EXPECT_TRUE(e2e::WaitForToplevel(*m_desktop, GameTitle, 10000).has_value())
        << "the game window did not open after its load boxes";
    EXPECT_EQ(Joined(Log().ProtocolComplaints()), "");
}

// KWin draws the icon of a window's desktop entry, found by its app id, in the title bar, left of
// the title: the game's, scaled by KWin to the bar's own icon size (from the 32-pixel icon, so
// its edges are blended). The icon's two car bodies, the red and the green, keep their exact
// colours along a row, which nothing else in a title bar has.
class OnKWin : public e2e::GameOnADesktop, public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(e2e::DesktopNamed("KWin"))); }
    void TearDown() override { Stop(); }
};

TEST_F(OnKWin, TheTitleBarShowsTheGamesIcon) {
    const auto options = Window(OptionsTitle);
    ASSERT_TRUE(options.has_value());
    const e2e::Area& a = options->client;
    const auto colour = [](char digit) {
        const auto& rgb =
            pictures::StandardPalette[static_cast<std::size_t>(digit <= '9' ? digit - '0' : digit - 'A' + 10)];
        return std::uint32_t{rgb.red} << 16 | std::uint32_t{rgb.green} << 8 | rgb.blue;
    };
    // The bodies' digits in the icon's pixel maps.
    const std::uint32_t redBody = colour('9'), greenBody = colour('A');
    // Six pixels in a row of one colour, in the bar's left half (the bodies are 18 pixels long
    // in the 32-pixel icon).
    const auto hasRun = [&](const e2e::Shot& shot, std::uint32_t rgb) {
        for (int y = std::max(0, a.y - 40); y < a.y; ++y)
            for (int x = a.x, run = 0; x < a.x + a.width / 2; ++x)
                if ((run = shot.At(x, y) == rgb ? run + 1 : 0) == 6)
                    return true;
        return false;
    };
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
            const e2e::Shot shot = m_desktop->Screenshot();
            return hasRun(shot, redBody) && hasRun(shot, greenBody);
        },
        5000))
        << "the title bar above " << a.x << "," << a.y << " does not show the game's icon";
}

// GNOME as a player has it: mutter with XWayland, the game started as the session starts a
// program, no Qt platform chosen. mutter frames the game's windows itself: the options window's
// whole title, no maximize button on a window of fixed size, a box over the window it belongs to.
// What the player sees is compared with windows of the test's own that mutter frames, on XWayland.
class OnGnome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_THROW(m_desktop = e2e::StartGnomeSession()) << "mutter could not be started with XWayland";
        m_session = dynamic_cast<e2e::GnomeSession*>(m_desktop.get());
        ASSERT_NE(m_session, nullptr);
        setenv("XAUTHORITY", m_session->XWaylandAuthority().c_str(), 1);
        ASSERT_NO_THROW(m_x = std::make_unique<e2e::XSession>(m_session->XWaylandDisplay()));
        m_game = std::make_unique<e2e::Process>(e2e::GameLaunch(*m_desktop, m_session->SessionEnvironment()));
    }
    void TearDown() override {
        m_game.reset();
        m_x.reset();
        m_desktop.reset();
        unsetenv("XAUTHORITY");
    }

    // A window of the test's own on XWayland, where it asks to be: of a fixed size with a close
    // box alone, as the game's windows are, or one that can be resized and maximized. Only one
    // that `takesFocus` is ever made the active window.
    Window Reference(int x, int y, int width, int height, bool fixed, bool takesFocus = false) {
        Display* display = m_x->display();
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), 0, 0, 0xFFFFFF);
        XStoreName(display, window, OptionsTitle.c_str());
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(OptionsTitle.data()),
                        static_cast<int>(OptionsTitle.size()));
        XSizeHints hints{};
        hints.flags = USPosition | USSize | (fixed ? PMinSize | PMaxSize : 0);
        hints.x = x;
        hints.y = y;
        hints.width = hints.min_width = hints.max_width = width;
        hints.height = hints.min_height = hints.max_height = height;
        XSetWMNormalHints(display, window, &hints);
        // _MOTIF_WM_HINTS: the functions (flag 1) close (32), or resize (2), maximize (16) and close.
        const long motif[5] = {1, fixed ? 32 : 2 | 16 | 32, 0, 0, 0};
        const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XChangeProperty(display, window, motifHints, motifHints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motif), 5);
        XWMHints input{};
        input.flags = InputHint;
        input.input = takesFocus;
        XSetWMHints(display, window, &input);
        XMapWindow(display, window);
        XSync(display, False);
        return window;
    }
    // left, right, top, bottom, once the window manager has framed the window.
    std::vector<long> FrameExtents(Window window) {
        std::vector<long> extents;
        e2e::WaitUntil(
            [&] {
                extents = e2e::LongProperty(m_x->display(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
                return extents.size() == 4;
            },
            10000);
        return extents;
    }
    // The title bar above a client area at `origin`, `width` wide, with a frame's extents.
    static e2e::Shot Bar(const e2e::Shot& shot, Point origin, int width, const std::vector<long>& extents) {
        e2e::Shot bar;
        bar.width = width + static_cast<int>(extents[0] + extents[1]);
        bar.height = static_cast<int>(extents[2]);
        for (int y = origin.y - bar.height; y < origin.y; ++y)
            for (int x = origin.x - static_cast<int>(extents[0]); x < origin.x - extents[0] + bar.width; ++x)
                bar.pixels.push_back(x >= 0 && y >= 0 && x < shot.width && y < shot.height ? shot.At(x, y) : 0);
        return bar;
    }

    // Has mutter make a window the active one, as a task bar does; true once it is.
    // `takesKeys`: and once the X server has given it the keyboard, which mutter 48 does a moment
    // after it names the window active (the game's windows take the keyboard; the test's own
    // ask for none).
    bool Activate(Window window, bool takesKeys = false) {
        Display* display = m_x->display();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // from a pager or task bar, which the window manager obeys
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display, False);
        return e2e::WaitUntil(
            [&] {
                const auto now =
                    e2e::LongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
                Window focus = None;
                int revert = 0;
                XGetInputFocus(display, &focus, &revert);
                return !now.empty() && static_cast<Window>(now[0]) == window && (!takesKeys || focus == window);
            },
            10000);
    }
    // Presses Enter for a box that has the X keyboard, as a player does, and waits for the box
    // to go. Now and then (about one run in five on GNOME 48, never on GNOME 43) the key sent
    // through mutter's remote desktop keyboard never reaches the X server, though mutter has
    // named the box active and the X server has given it the keyboard. So the test watches, on
    // a connection of its own, the key presses X delivers to the box, and presses again only
    // when none came: a box that was given the Enter and stayed fails the test.
    ::testing::AssertionResult AnswerWithEnter(Window box) {
        Display* watch = XOpenDisplay(m_session->XWaylandDisplay().c_str());
        if (!watch)
            return ::testing::AssertionFailure() << "no second connection to XWayland";
        XSelectInput(watch, box, KeyPressMask);
        XSync(watch, False);
        const auto gone = [&] {
            const auto now = m_x->WindowsTitled(BoxTitle);
            return std::find(now.begin(), now.end(), box) == now.end();
        };
        bool reached = false;
        int presses = 0;
        while (!reached && presses < 3 && !gone()) {
            m_desktop->TapKey(KEY_ENTER);
            ++presses;
            e2e::WaitUntil(
                [&] {
                    while (XPending(watch) > 0) {
                        XEvent event{};
                        XNextEvent(watch, &event);
                        reached = reached || (event.type == KeyPress && event.xkey.window == box &&
                                              event.xkey.keycode == KEY_ENTER + 8);
                    }
                    return reached || gone();
                },
                1000);
        }
        XCloseDisplay(watch);
        if (presses > 1)
            std::printf("Enter pressed %d times before the box had it from X\n", presses);
        if (e2e::WaitUntil(gone, 5000))
            return ::testing::AssertionSuccess();
        if (reached)
            return ::testing::AssertionFailure() << "the box had the Enter from X and stayed";
        return ::testing::AssertionFailure() << "no Enter of " << presses << " reached the box through X";
    }
    // Where a car shows in an X11 window's 312 x 213 area on mutter's screen, if exactly once.
    std::optional<Point> SpriteAt(Window window, const e2e::Sprite& sprite) {
        const Point origin = m_x->Origin(window);
        return e2e::SpriteAt(*m_desktop, e2e::Area{origin.x, origin.y, 312, 213}, sprite);
    }

    // Two bars alike but for their rounded ends, where the desktop behind them shows through.
    static bool SameBar(const e2e::Shot& one, const e2e::Shot& other) {
        if (one.width != other.width || one.height != other.height)
            return false;
        for (int y = 0; y < one.height; ++y)
            for (int x = 8; x < one.width - 8; ++x)
                if (one.At(x, y) != other.At(x, y))
                    return false;
        return true;
    }

    std::unique_ptr<e2e::Desktop> m_desktop;
    e2e::GnomeSession* m_session = nullptr;
    std::unique_ptr<e2e::XSession> m_x;
    std::unique_ptr<e2e::Process> m_game;
};

TEST_F(OnGnome, TheOptionsWindowShowsItsWholeTitleNoMaximizeAndItsBoxesOverIt) {
    // The options window as the player sees it: where its cars show on the screen.
    const e2e::Sprite red = e2e::LoadPicture("red_car.gif"), green = e2e::LoadPicture("green_car.gif");
    std::optional<Point> options;
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            const e2e::Shot shot = m_desktop->Screenshot();
            const auto found = e2e::FindSprite(shot, red, 0, 0, shot.width, shot.height);
            if (found.size() != 1)
                return false;
            options = Point{found[0].x - 16, found[0].y - 72};
            return e2e::FindSprite(shot, green, options->x + 96, options->y + 72, green.width, green.height).size() ==
                   1;
        },
        20000))
        << "the options window did not show";

    // mutter's frames of the test's own windows, titled as the options window: one of the same
    // fixed size, one that can be maximized, and one wide enough for any title; all away from the
    // options window, and none of them, nor the options window, the active one (as the last, a
    // small window of the test's own is).
    const Window fixed = Reference(700, 40, 312, 213, true);
    const Window resizable = Reference(700, 420, 312, 213, false);
    const Window wide = Reference(90, 620, 600, 60, true);
    const Window active = Reference(1000, 740, 10, 10, false, true);
    const std::vector<long> extents = FrameExtents(fixed);
    ASSERT_EQ(extents.size(), 4u) << "mutter did not frame the test's window";
    ASSERT_EQ(FrameExtents(resizable), extents);
    ASSERT_EQ(FrameExtents(wide), extents);
    ASSERT_EQ(FrameExtents(active).size(), 4u);
    // Each of them given the keyboard once and then the small one: the frames that mutter 44 and
    // later draw through a client of their own (GTK's) show a window that has had the keyboard as
    // the options window has had it. mutter 43 draws its frames itself, alike either way.
    if (e2e::MajorRelease("mutter") >= 44) {
        for (const Window window : {fixed, resizable, wide})
            ASSERT_TRUE(Activate(window)) << "mutter did not activate the test's window";
    }
    ASSERT_TRUE(Activate(active)) << "mutter did not make the test's small window the active one";

    // Taken once mutter has drawn every bar: two screenshots alike.
    e2e::Shot shot, previous;
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            previous = shot;
            shot = m_desktop->Screenshot();
            return shot.pixels == previous.pixels;
        },
        10000));
    const e2e::Shot game = Bar(shot, *options, 312, extents);
    const e2e::Shot fixedBar = Bar(shot, m_x->Origin(fixed), 312, extents);
    const e2e::Shot resizableBar = Bar(shot, m_x->Origin(resizable), 312, extents);
    const e2e::Shot wideBar = Bar(shot, m_x->Origin(wide), 600, extents);
    ASSERT_FALSE(SameBar(fixedBar, resizableBar))
        << "mutter shows a maximize button on no window here: the comparison below would prove nothing";
    // The same title, width and buttons as mutter gives a window of fixed size: no maximize.
    EXPECT_TRUE(SameBar(game, fixedBar)) << "the options window's title bar is not mutter's for a fixed-size window";
    // The whole title: the columns that hold the wide window's title letters (between the buttons,
    // unlike the bar's plain background) show in the options window's bar.
    std::optional<std::pair<int, int>> letters;
    for (int column = 100; column < wideBar.width - 150; ++column)
        for (int row = 0; row < wideBar.height; ++row)
            if (wideBar.At(column, row) != wideBar.At(100, row)) {
                letters = std::pair{letters ? letters->first : column, column};
                break;
            }
    ASSERT_TRUE(letters.has_value()) << "no title in the wide window's bar";
    // Whether a bar shows the wide window's title letters whole.
    const int lettersWidth = letters->second - letters->first + 1;
    const auto showsWhole = [&](const e2e::Shot& bar) {
        for (int at = 0; bar.height == wideBar.height && at + lettersWidth <= bar.width; ++at) {
            bool same = true;
            for (int column = 0; column < lettersWidth && same; ++column)
                for (int row = 0; row < bar.height && same; ++row)
                    same = bar.At(at + column, row) == wideBar.At(letters->first + column, row);
            if (same)
                return true;
        }
        return false;
    };
    // mutter 43 (Debian 12) shows the whole title in a window of the options window's width;
    // mutter 48 (Debian 13) cuts it short there for any window ("Tarquel's Pondrigo - Op…"),
    // the test's own as much as the game's: the options window must show as much as mutter shows
    // of any window of its size, and the whole title wherever mutter shows it whole.
    EXPECT_EQ(showsWhole(game), showsWhole(fixedBar)) << "the options window's title is not shown as mutter shows a title";

    // The window is X11's, and names the desktop entry there too.
    std::vector<Window> windows;
    for (const Window window : m_x->WindowsTitled(OptionsTitle))
        if (window != fixed && window != resizable && window != wide && window != active)
            windows.push_back(window);
    ASSERT_EQ(windows.size(), 1u) << "the options window is not on XWayland";
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(m_x->display(), windows[0], &hint));
    EXPECT_STREQ(hint.res_class, PONDRIGO_APP_ID);
    XFree(hint.res_name);
    XFree(hint.res_class);

    // A load box opens over the options window: its middle within the options window's area.
    const Point at = m_x->Origin(windows[0]);
    m_x->Click({at.x + e2e::TwoPlayerButton.x, at.y + e2e::TwoPlayerButton.y});
    const auto boxes = m_x->WaitForWindows(BoxTitle, 1, 10000);
    ASSERT_EQ(boxes.size(), 1u) << "no load box came";
    XWindowAttributes box{};
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            XGetWindowAttributes(m_x->display(), boxes[0], &box);
            return !FrameExtents(boxes[0]).empty();
        },
        10000));
    const Point boxAt = m_x->Origin(boxes[0]);
    const Point middle{boxAt.x + box.width / 2, boxAt.y + box.height / 2};
    EXPECT_TRUE((e2e::Area{at.x, at.y, 312, 213}.Contains(middle)))
        << "the box's middle " << middle.x << "," << middle.y << " is outside the options window at " << at.x << ","
        << at.y;
}

// The keys as a GNOME player presses them (through mutter, whose keymap holds US English and
// Russian), under each layout in turn: over XWayland the game reads X11's keymap, and under ru
// finds D, C, X and V in its Latin group.
TEST_F(OnGnome, TheCarsMoveByTheirKeysUnderUsAndRu) {
    const auto options = m_x->WaitForWindows(OptionsTitle, 1, 20000);
    ASSERT_EQ(options.size(), 1u) << "the options window is not on XWayland";
    const e2e::Sprite red = e2e::LoadPicture("red_car.gif"), green = e2e::LoadPicture("green_car.gif");
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            return SpriteAt(options[0], red) == Point{16, 72};
        },
        10000))
        << "the options window was not drawn";
    const Point at = m_x->Origin(options[0]);
    m_x->Click({at.x + e2e::TwoPlayerButton.x, at.y + e2e::TwoPlayerButton.y});
    // The load boxes, each answered as a player does: turning to it and pressing Enter.
    for (int message = 0; message < e2e::TwoPlayerLoadMessages; ++message) {
        const auto boxes = m_x->WaitForWindows(BoxTitle, 1, 10000);
        ASSERT_EQ(boxes.size(), 1u) << "load box " << message << " did not come";
        ASSERT_TRUE(Activate(boxes[0], true));
        ASSERT_TRUE(AnswerWithEnter(boxes[0])) << "load box " << message;
    }
    const auto forms = m_x->WaitForWindows(GameTitle, 1, 10000);
    ASSERT_EQ(forms.size(), 1u) << "the game window did not open after its load boxes";
    ASSERT_TRUE(e2e::WaitUntil([&] { return SpriteAt(forms[0], red) == Point{264, 168}; }, 5000));
    for (const std::string layout : {"us", "ru"}) {
        SCOPED_TRACE("layout " + layout);
        m_desktop->SetKeyboardLayout(layout);
        ASSERT_TRUE(Activate(forms[0], true));
        // The layout is in use on XWayland too: the keymap's second group for ru.
        EXPECT_TRUE(e2e::WaitUntil(
            [&] {
                XkbStateRec state{};
                XkbGetState(m_x->display(), XkbUseCoreKbd, &state);
                return state.group == (layout == "us" ? 0 : 1);
            },
            5000))
            << "XWayland's keyboard is not in the " << layout << " group";
        for (const e2e::KeyStep& step : e2e::KeySteps) {
            m_desktop->TapKey(step.key);
            ASSERT_TRUE(e2e::WaitUntil([&] { return SpriteAt(forms[0], step.red ? red : green) == step.to; }, 5000))
                << "key " << step.key << " did not take its car to " << step.to.x << "," << step.to.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OnAWaylandDesktop, ::testing::ValuesIn(e2e::WaylandDesktops()),
                         [](const auto& info) { return std::string(info.param.name); });

// The compositor's own maximize and fullscreen, asked of each window. A window of fixed size
// must stay one window at its size: a loop of windows made anew, or a broken protocol, shows
// in the game's log at once (thousands of windows a second when it loops).
struct Request {
    const char* name;
    const std::string* title;
    bool fullscreen; // or maximize
};
void PrintTo(const Request& request, std::ostream* out) {
    *out << request.name;
}
const Request Requests[] = {
    {"MaximizeOptions", &OptionsTitle, false},
    {"FullscreenOptions", &OptionsTitle, true},
    {"MaximizeGame", &GameTitle, false},
    {"FullscreenGame", &GameTitle, true},
};

class ACompositorsRequest : public e2e::GameOnADesktop, public ::testing::TestWithParam<std::tuple<e2e::DesktopToStart, Request>> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(std::get<0>(GetParam()))); }
    void TearDown() override { Stop(); }
};

TEST_P(ACompositorsRequest, LeavesTheWindowOneSurfaceAtItsSizeAndTheGameRunning) {
    const Request& request = std::get<1>(GetParam());
    const std::string& title = *request.title;
    if (title == GameTitle) {
        // The match alone: a floating options window would stand over a tiled match.
        ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
        const auto options = Window(OptionsTitle);
        ASSERT_TRUE(options.has_value());
        m_desktop->Close(*options);
        ASSERT_TRUE(e2e::WaitUntil([&] { return !Window(OptionsTitle).has_value(); }, 5000));
    }
    const auto window = Window(title);
    ASSERT_TRUE(window.has_value());
    if (request.fullscreen)
        m_desktop->Fullscreen(*window);
    else
        m_desktop->Maximize(*window);
    const auto askedAnotherSize = [&] {
        const auto windows = Log().Titled(title);
        return std::any_of(windows.begin(), windows.end(), [](const auto& w) { return w.AskedToGrow(); });
    };
    const bool granted =
        request.fullscreen ? m_desktop->FullscreensFixedSizeWindows() : m_desktop->MaximizesFixedSizeWindows();
    if (granted) {
        ASSERT_TRUE(e2e::WaitUntil(askedAnotherSize, 10000))
            << "the compositor never asked " << title << " for another size";
    }
    // A window made anew would have been made while the game answered the compositor.
    ASSERT_TRUE(GameHasTakenAllSentBefore());
    if (!granted) {
        EXPECT_FALSE(askedAnotherSize())
            << "the compositor was to refuse a window of fixed size, but asked " << title << " for another size";
    }
    ASSERT_TRUE(m_game->Running()) << "the game ended after the compositor's request";
    const ProtocolLog& log = Log();
    EXPECT_EQ(log.Titled(title).size(), 1u) << "windows made for " << title;
    EXPECT_EQ(Joined(log.ProtocolComplaints()), "");
    // The window's 312 x 213 area shows whole and unscaled within what the compositor shows of
    // it, however large that is: each car stands where it stands in that area.
    const std::vector<Car> cars = title == GameTitle
                                      ? std::vector<Car>{{&red, {264, 168}}, {&green, {8, 8}}}
                                      : std::vector<Car>{{&red, {16, 72}}, {&green, {96, 72}}, {&black, {176, 72}},
                                                         {&blue, {264, 72}}};
    std::optional<Toplevel> after;
    std::optional<Point> area;
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
            after = Window(title);
            area = after ? AreaShowing(*after, cars) : std::nullopt;
            return area.has_value();
        },
        5000))
        << title << " does not show its cars as they stand";
    if (area) {
        const e2e::Area& shown = after->client;
        EXPECT_TRUE(shown.Contains(*area) && shown.Contains({area->x + 311, area->y + 212}))
            << "the 312 x 213 area at " << area->x << "," << area->y << " is not all within the window";
    }
}

INSTANTIATE_TEST_SUITE_P(, ACompositorsRequest,
                         ::testing::Combine(::testing::ValuesIn(e2e::WaylandDesktops()), ::testing::ValuesIn(Requests)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
