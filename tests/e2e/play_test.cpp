// The real game on a real X server, played only as a player would: clicks and key releases
// through XTest, and nothing checked but what a player or a window manager can see: window
// titles and counts, window properties, and the screen's pixels.
#include "game_on_x.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::OptionsTitle;
using e2e::Point;

class PlayingOnX : public e2e::GameOnX {
protected:
    void SetUp() override {
        GameOnX::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }

    void AnswerBox() { ASSERT_TRUE(e2e::AnswerTheBox(*desktop)) << "no message box came, or it did not close"; }

    // As GameOnX's, and no game window shows before its last load message is answered.
    Window OpenWindow(Point button, int loadMessages) {
        const Window opened = e2e::OpenGameWindow(*desktop, options, button, loadMessages, [this](int message) {
            EXPECT_EQ(X().WindowsTitled(GameTitle).size(), 0u) << "the game window shows before its message " << message;
        });
        EXPECT_NE(opened, 0u) << "the game window did not open after its messages";
        return opened;
    }
};

// Its cars, and that it opens alone, are seen on every desktop (every_desktop_test.cpp).
TEST_F(PlayingOnX, TheOptionsWindowIsFixedInSizeWithOnlyACloseBox) {
    ExpectFixedFrame(options);
}

// A desktop finds a window's entry (its icon, its name in a task bar or dock) by WM_CLASS: the
// class, through the entry's StartupWMClass or the entry's own name. Each window the game
// shows carries it: the options window, a load box, the match.
TEST_F(PlayingOnX, EveryWindowNamesItsDesktopEntryInItsClass) {
    std::ifstream entry(std::string(PONDRIGO_SOURCE_DIR) + "/data/" + PONDRIGO_APP_ID + ".desktop");
    ASSERT_TRUE(entry) << "no desktop entry named " << PONDRIGO_APP_ID;
    std::string startupClass;
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("StartupWMClass=", 0) == 0)
            startupClass = line.substr(15);
    EXPECT_EQ(startupClass, PONDRIGO_APP_ID);
    const auto expectClass = [&](Window window, const std::string& which) {
        XClassHint hint{};
        ASSERT_TRUE(XGetClassHint(X().display(), window, &hint)) << which << " has no WM_CLASS";
        EXPECT_STREQ(hint.res_class, PONDRIGO_APP_ID) << which;
        // The instance is the program's name, as X resources look it up.
        EXPECT_STREQ(hint.res_name, "pondrigo") << which;
        XFree(hint.res_name);
        XFree(hint.res_class);
    };
    expectClass(options, "the options window");
    int boxesSeen = 0;
    const Window form =
        e2e::OpenGameWindow(*desktop, options, e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages, [&](int message) {
            const auto boxes = X().WindowsTitled(BoxTitle);
            ASSERT_EQ(boxes.size(), 1u);
            expectClass(boxes[0], "load box " + std::to_string(message));
            ++boxesSeen;
        });
    EXPECT_EQ(boxesSeen, e2e::TwoPlayerLoadMessages);
    ASSERT_NE(form, 0u) << "the two-player window did not open";
    expectClass(form, "the two-player window");
}

TEST_F(PlayingOnX, OnePlayerParkingRestartsTheRound) {
    Window form = OpenWindow(e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
    ASSERT_NE(form, 0u);
    ExpectFixedFrame(form);
    // The player's car starts at 4000, 2500 twips (267, 167 pixels); the parking place is at
    // 2000, 200 (133, 13).
    const Point start{267, 167}, parkingPlace{133, 13};
    // The computer car may crash into the player on the way: such a round is played again. A
    // box that comes while the player's car shows whole on the parking place is the parking's:
    // in a crash the computer car, drawn above it, would cover some of it (the box itself, in
    // the middle of the window, may hide the computer car).
    bool parked = false;
    // Up first, then left: the route on which the computer car, jumping along the bay's row,
    // meets the player least (see the parking pace benchmark), so that a loaded machine, where
    // more ticks pass during the drive, still parks within the rounds.
    // The tick is what the window measured as it loaded, from two readings of the clock, seconds
    // since midnight in single precision, whose steps are coarse late in the day (3.9 ms from
    // 09:06): a load may take a tick at which the computer car meets the player round after
    // round. Then the window is closed and loaded again, with a tick measured anew: three loads.
    for (int round = 0; round < 60 && !parked; ++round) {
        if (round > 0 && round % 20 == 0) {
            X().RequestClose(form);
            ASSERT_TRUE(e2e::WaitUntil([&] { return X().WindowsTitled(GameTitle).empty(); }, 10000))
                << "the one-player window did not close";
            form = OpenWindow(e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
            ASSERT_NE(form, 0u);
        }
        ASSERT_TRUE(WaitForSpriteAt(form, Red(), start)) << "round " << round << " starts elsewhere";
        X().Focus(form);
        X().Tap(XK_Up, 23);
        X().Tap(XK_Left, 20);
        ASSERT_EQ(X().WaitForWindows(BoxTitle, 1, 10000).size(), 1u) << "round " << round << " ended in no box";
        // The box may be on the screen before the window has drawn the car's last step; while
        // the box is open nothing moves, so a car that parked shows there soon.
        if (WaitForSpriteAt(form, Red(), parkingPlace, 3000)) {
            const auto green = SpriteAt(form, Green());
            parked = !green || std::abs(green->x - parkingPlace.x) > 34 || std::abs(green->y - parkingPlace.y) > 38;
        }
        AnswerBox();
    }
    ASSERT_TRUE(parked) << "no round of twenty ended in a parking, in each of three loads of the window";
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), start)) << "the player's car is back at its start";
}

TEST_F(PlayingOnX, TwoPlayerCrashShowsOneBoxHoweverLongItStaysOpen) {
    const Window form = OpenWindow(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_NE(form, 0u);
    ExpectFixedFrame(form);
    ASSERT_TRUE(WaitForSpriteAt(form, Red(), RedStart));
    ASSERT_TRUE(WaitForSpriteAt(form, Green(), GreenStart));
    e2e::DriveGreenOntoRed(X(), form);
    ASSERT_EQ(X().WaitForWindows(BoxTitle, 1, 10000).size(), 1u);
    // A second of ticks with the cars still on each other, the box open all along.
    std::size_t mostBoxes = 0;
    for (int look = 0; look < 20; ++look) {
        mostBoxes = std::max(mostBoxes, X().WindowsTitled(BoxTitle).size());
        e2e::Sleep(50);
    }
    EXPECT_EQ(mostBoxes, 1u);
    AnswerBox();
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), RedStart));
    EXPECT_TRUE(WaitForSpriteAt(form, Green(), GreenStart));
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(X().WindowsTitled(BoxTitle).size(), 0u);
}

TEST_F(PlayingOnX, AHeldKeyMovesItsCarOnce) {
    const Window form = OpenWindow(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_TRUE(WaitForSpriteAt(form, Red(), RedStart));
    X().Focus(form);
    // The window is watched from here too, to see the X server repeat the held key.
    XSelectInput(X().display(), form, KeyPressMask);
    XSync(X().display(), False);
    X().KeyDown(XK_Left);
    int presses = 0;
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
            XEvent event;
            while (XCheckTypedWindowEvent(X().display(), form, KeyPress, &event))
                ++presses;
            return presses >= 4;
        },
        10000))
        << "the X server did not repeat the held key";
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(SpriteAt(form, Red()), RedStart) << "a held key does not move the car";
    X().KeyUp(XK_Left);
    // 3860 twips: 257.33 pixels.
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), {257, 168}));
    ASSERT_TRUE(X().Settle(form));
    EXPECT_EQ(SpriteAt(form, Red()), (Point{257, 168})) << "one step only";
}

TEST_F(PlayingOnX, KeysPushedPastABoundArePutBackAtTheNextTick) {
    const Window form = OpenWindow(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_TRUE(WaitForSpriteAt(form, Red(), RedStart));
    X().Focus(form);
    X().Tap(XK_Right, 3); // 4260 twips, beyond the right bound; put back at 4150: 276.67 pixels
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), {277, 168}));
    X().Tap(XK_v, 3); // the green car right to 420 twips: 28 pixels
    ASSERT_TRUE(WaitForSpriteAt(form, Green(), {28, 8}));
    X().Tap(XK_x, 5); // and left to -80, beyond the left bound; put back at 120
    EXPECT_TRUE(WaitForSpriteAt(form, Green(), GreenStart));
}

} // namespace
