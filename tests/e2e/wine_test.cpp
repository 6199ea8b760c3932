// What the Windows build does under Wine beyond what every desktop's suite plays (the options
// window, the one-player mode and its computer car, the two-player keys under us and ru, the
// last close): a crash and its box, a parking, and the bounds, played as a player plays them,
// with nothing checked but the windows on the desktop and the screen's pixels. The load boxes, the speed report among
// them, are answered on the way into either mode.
#include "game_on_a_desktop.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <linux/input-event-codes.h>

namespace {

using e2e::BoxTitle;
using e2e::GameTitle;
using e2e::Point;

class UnderWine : public e2e::GameOnADesktop, public ::testing::TestWithParam<e2e::DesktopToStart> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
    void TearDown() override { Stop(); }

    void TurnToTheGame() {
        const auto form = Window(GameTitle);
        ASSERT_TRUE(form.has_value());
        m_desktop->Activate(*form);
    }
    static constexpr Point RedStart{264, 168}, GreenStart{8, 8};
    static inline const e2e::Sprite redTop = e2e::TopRows(red, 12), greenTop = e2e::TopRows(green, 12);
};

TEST_P(UnderWine, OnePlayerParkingRestartsTheRound) {
    ASSERT_NO_FATAL_FAILURE(OpenOnePlayer());
    // The parking place is at 2000, 200 twips (133, 13 pixels). The computer car may crash into
    // the player on the way: such a round is played again. A box that comes while the player's
    // car shows whole on the parking place is the parking's: in a crash the computer car, drawn
    // above it, would cover some of it.
    const Point start{267, 167}, parkingPlace{133, 13};
    bool parked = false;
    for (int round = 0; round < 20 && !parked; ++round) {
        ASSERT_TRUE(WaitForSpriteAt(GameTitle, red, start)) << "round " << round << " starts elsewhere";
        ASSERT_NO_FATAL_FAILURE(TurnToTheGame());
        m_desktop->TapKey(KEY_UP, 23);
        m_desktop->TapKey(KEY_LEFT, 20);
        ASSERT_TRUE(e2e::WaitForToplevel(*m_desktop, BoxTitle, 10000).has_value())
            << "round " << round << " ended in no box" << Diagnosis();
        // The box opens over the window's upper half, over the lower part of a car on the
        // parking place (Qt for Windows centres it by Windows' frame, which Wine's is not:
        // openbox draws the frame): the cars' top rows are looked at.
        if (WaitForSpriteAt(GameTitle, redTop, parkingPlace, 3000)) {
            const auto other = SpriteAt(GameTitle, greenTop);
            parked = !other || std::abs(other->x - parkingPlace.x) > 34 || std::abs(other->y - parkingPlace.y) > 38;
        }
        ASSERT_NO_FATAL_FAILURE(AnswerLoadBox(round));
    }
    ASSERT_TRUE(parked) << "no round of twenty ended in a parking";
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, red, start)) << "the player's car is back at its start";
}

TEST_P(UnderWine, ACrashShowsOneBoxAndPutsTheCarsBack) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(TurnToTheGame());
    m_desktop->TapKey(KEY_V, 38); // right from 120 to 3920 twips, above the red car
    m_desktop->TapKey(KEY_C, 24); // and down from 120 to 2520, onto it
    ASSERT_TRUE(e2e::WaitForToplevel(*m_desktop, BoxTitle, 10000).has_value()) << "no crash box" << Diagnosis();
    // A second of ticks with the cars still on each other, the box open all along.
    std::size_t mostBoxes = 0;
    for (int look = 0; look < 20; ++look) {
        mostBoxes = std::max(mostBoxes, e2e::ToplevelsTitled(*m_desktop, BoxTitle).size());
        e2e::Sleep(50);
    }
    EXPECT_EQ(mostBoxes, 1u);
    ASSERT_NO_FATAL_FAILURE(AnswerLoadBox(0));
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, red, RedStart));
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, green, GreenStart));
}

TEST_P(UnderWine, KeysPushedPastABoundArePutBackAtTheNextTick) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(TurnToTheGame());
    m_desktop->TapKey(KEY_RIGHT, 3); // 4260 twips, beyond the right bound; put back at 4150: 276.67 pixels
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, red, {277, 168}));
    m_desktop->TapKey(KEY_V, 3); // the green car right to 420 twips: 28 pixels
    ASSERT_TRUE(WaitForSpriteAt(GameTitle, green, {28, 8}));
    m_desktop->TapKey(KEY_X, 5); // and left to -80, beyond the left bound; put back at 120
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, green, GreenStart));
}

// The process the tests watch, and whose end is the game's end, is the Windows program itself:
// Wine's loader runs it in the process started (named after the program while it runs).
TEST_P(UnderWine, TheProcessStartedIsTheWindowsProgram) {
    std::ifstream comm("/proc/" + std::to_string(m_game->Pid()) + "/comm");
    std::string name;
    std::getline(comm, name);
    EXPECT_EQ(name, "pondrigo.exe");
}

INSTANTIATE_TEST_SUITE_P(, UnderWine, ::testing::Values(e2e::DesktopNamed("wine")),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
