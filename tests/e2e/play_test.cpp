// The real game on a real X server, played only as a player would: clicks and key releases
// through XTest, and nothing checked but what a player or a window manager can see: window
// titles and counts, window properties, and the screen's pixels.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_process.h"
#include "player.h"
#include "sprites.h"
#include "x_session.h"

#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::OptionsTitle;
using e2e::Point;

std::string PicturePath(const char* name) {
    return std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/" + name;
}

class PlayingOnX : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<e2e::XvfbServer>();
        x = std::make_unique<e2e::XSession>(server->DisplayName());
        red = e2e::LoadSprite(PicturePath("red_car.gif"));
        green = e2e::LoadSprite(PicturePath("green_car.gif"));
        black = e2e::LoadSprite(PicturePath("black_car.gif"));
        blue = e2e::LoadSprite(PicturePath("blue_car.gif"));
    }
    static void TearDownTestSuite() {
        x.reset();
        server.reset();
    }

    void SetUp() override {
        game = std::make_unique<e2e::GameProcess>(PONDRIGO_GAME, server->DisplayName());
        const auto windows = x->WaitForWindows(OptionsTitle, 1, 10000);
        ASSERT_EQ(windows.size(), 1u) << "the options window did not appear";
        options = windows[0];
        // Let the window be drawn before anything looks at it.
        ASSERT_TRUE(e2e::WaitUntil([&] { return SpriteAt(options, red).has_value(); }, 5000));
    }

    void TearDown() override {
        game.reset();
        x->WaitForWindows(OptionsTitle, 0, 2000);
    }

    std::optional<Point> SpriteAt(Window window, const e2e::Sprite& sprite) {
        return e2e::SpriteInWindow(*x, window, sprite);
    }
    bool WaitForSpriteAt(Window window, const e2e::Sprite& sprite, Point where, int ms = 3000) {
        return e2e::WaitUntil([&] { return SpriteAt(window, sprite) == where; }, ms);
    }

    void AnswerBox() { ASSERT_TRUE(e2e::AnswerMessageBox(*x)) << "no message box came, or it did not close"; }

    Window OpenGameWindow(Point button, int loadMessages) {
        const Window opened = e2e::OpenGameWindow(*x, options, button, loadMessages, [this](int message) {
            EXPECT_EQ(x->WindowsTitled(GameTitle).size(), 0u) << "the game window shows before its message " << message;
        });
        EXPECT_NE(opened, 0u) << "the game window did not open after its messages";
        return opened;
    }
    Window OpenOnePlayer() { return OpenGameWindow(e2e::OnePlayerButton, e2e::OnePlayerLoadMessages); }
    Window OpenTwoPlayer() { return OpenGameWindow(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages); }

    void ExpectFixedFrame(Window window) {
        const e2e::SizeHints hints = x->NormalHints(window);
        EXPECT_TRUE(hints.hasMin && hints.hasMax);
        EXPECT_EQ(hints.minWidth, 312);
        EXPECT_EQ(hints.minHeight, 213);
        EXPECT_EQ(hints.maxWidth, 312);
        EXPECT_EQ(hints.maxHeight, 213);
        const std::vector<long> motif = x->MotifHints(window);
        ASSERT_GE(motif.size(), 3u);
        if (motif[0] & 1) { // functions given
            EXPECT_FALSE(motif[1] & 0x01) << "all functions";
            EXPECT_FALSE(motif[1] & 0x08) << "minimize";
            EXPECT_FALSE(motif[1] & 0x10) << "maximize";
            EXPECT_TRUE(motif[1] & 0x20) << "close";
        }
        ASSERT_TRUE(motif[0] & 2) << "decorations given";
        EXPECT_FALSE(motif[2] & 0x01) << "all decorations";
        EXPECT_FALSE(motif[2] & 0x20) << "minimize button";
        EXPECT_FALSE(motif[2] & 0x40) << "maximize button";
        const auto icons = x->IconSizes(window);
        EXPECT_NE(std::find(icons.begin(), icons.end(), std::pair{32, 32}), icons.end());
        EXPECT_NE(std::find(icons.begin(), icons.end(), std::pair{16, 16}), icons.end());
    }

    static inline std::unique_ptr<e2e::XvfbServer> server;
    static inline std::unique_ptr<e2e::XSession> x;
    static inline e2e::Sprite red, green, black, blue;
    std::unique_ptr<e2e::GameProcess> game;
    Window options = 0;
};

TEST_F(PlayingOnX, StartsWithTheOptionsWindowAlone) {
    EXPECT_EQ(x->WindowsTitled(GameTitle).size(), 0u);
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 0u);
    EXPECT_EQ(SpriteAt(options, red), (Point{16, 72}));
    EXPECT_EQ(SpriteAt(options, green), (Point{96, 72}));
    EXPECT_EQ(SpriteAt(options, black), (Point{176, 72}));
    EXPECT_EQ(SpriteAt(options, blue), (Point{264, 72}));
    ExpectFixedFrame(options);
}

TEST_F(PlayingOnX, OnePlayerParkingRestartsTheRound) {
    const Window form = OpenOnePlayer();
    ASSERT_NE(form, 0u);
    ExpectFixedFrame(form);
    // 4000, 2500 twips is 267, 167 pixels.
    ASSERT_TRUE(WaitForSpriteAt(form, red, {267, 167}));
    x->Focus(form);
    x->Tap(XK_Left, 20);
    x->Tap(XK_Up, 23);
    // The next tick shows the parking, or a crash if the computer car got there first.
    AnswerBox();
    EXPECT_TRUE(WaitForSpriteAt(form, red, {267, 167})) << "the player's car is back at its start";
}

TEST_F(PlayingOnX, OnePlayerComputerCarJumpsAbout) {
    // On the real clock the calibration mostly measures 0 on a machine of today; the tick runs
    // all the same, and every tick jumps the computer car.
    const Window form = OpenOnePlayer();
    ASSERT_NE(form, 0u);
    std::vector<Point> seen;
    e2e::WaitUntil(
        [&] {
            if (const auto at = SpriteAt(form, green); at && std::find(seen.begin(), seen.end(), *at) == seen.end())
                seen.push_back(*at);
            return seen.size() >= 3;
        },
        5000);
    EXPECT_GE(seen.size(), 3u) << "the computer car stood still";
}

TEST_F(PlayingOnX, TwoPlayerCrashShowsOneBoxHoweverLongItStaysOpen) {
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    ExpectFixedFrame(form);
    ASSERT_TRUE(WaitForSpriteAt(form, red, {264, 168}));
    ASSERT_TRUE(WaitForSpriteAt(form, green, {8, 8}));
    x->Focus(form);
    x->Tap(XK_v, 38); // green car right to 3920
    x->Tap(XK_c, 24); // and down onto the red car
    ASSERT_EQ(x->WaitForWindows(BoxTitle, 1, 5000).size(), 1u);
    std::size_t mostBoxes = 0;
    for (int look = 0; look < 20; ++look) {
        mostBoxes = std::max(mostBoxes, x->WindowsTitled(BoxTitle).size());
        e2e::Sleep(50);
    }
    EXPECT_EQ(mostBoxes, 1u);
    AnswerBox();
    EXPECT_TRUE(WaitForSpriteAt(form, red, {264, 168}));
    EXPECT_TRUE(WaitForSpriteAt(form, green, {8, 8}));
    EXPECT_EQ(x->WindowsTitled(BoxTitle).size(), 0u);
}

TEST_F(PlayingOnX, AHeldKeyMovesItsCarOnce) {
    const Window form = OpenTwoPlayer();
    ASSERT_TRUE(WaitForSpriteAt(form, red, {264, 168}));
    x->Focus(form);
    x->KeyDown(XK_Left);
    e2e::Sleep(1500); // long past the X server's auto-repeat delay
    EXPECT_EQ(SpriteAt(form, red), (Point{264, 168})) << "a held key does not move the car";
    x->KeyUp(XK_Left);
    // 3860 twips: 257.33 pixels.
    EXPECT_TRUE(WaitForSpriteAt(form, red, {257, 168}));
    e2e::Sleep(200);
    EXPECT_EQ(SpriteAt(form, red), (Point{257, 168})) << "one step only";
}

TEST_F(PlayingOnX, KeysPushedPastABoundArePutBackAtTheNextTick) {
    const Window form = OpenTwoPlayer();
    ASSERT_TRUE(WaitForSpriteAt(form, red, {264, 168}));
    x->Focus(form);
    x->Tap(XK_Right, 3); // 4260 twips, beyond the right bound; put back at 4150: 276.67 pixels
    EXPECT_TRUE(WaitForSpriteAt(form, red, {277, 168}));
    x->Tap(XK_x, 2); // green car to left -80, put back at 120
    e2e::Sleep(200);
    EXPECT_EQ(SpriteAt(form, green), (Point{8, 8}));
}

TEST_F(PlayingOnX, TheGameEndsWithItsLastWindow) {
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u);
    x->RequestClose(options);
    ASSERT_EQ(x->WaitForWindows(OptionsTitle, 0, 5000).size(), 0u);
    e2e::Sleep(200);
    EXPECT_TRUE(game->Running()) << "closing the options window leaves the match running";
    x->Focus(form);
    x->Tap(XK_Left);
    EXPECT_TRUE(WaitForSpriteAt(form, red, {257, 168})) << "the match goes on";
    x->RequestClose(form);
    EXPECT_EQ(game->WaitForExit(5000), 0);
}

} // namespace
