// What the game does alike on every desktop it is played on (Desktops(): X bare and under
// openbox, sway, weston, KWin, mutter), played as a player plays it: clicks, keys by their place
// on the keyboard, and nothing checked but what the desktop shows (its windows and the screen's
// pixels) and what the game says to it.
#include "game_on_a_desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <linux/input-event-codes.h>
#include <sys/wait.h>

namespace {

using e2e::GameTitle;
using e2e::OptionsTitle;
using e2e::Point;

class OnEveryDesktop : public e2e::GameOnADesktop, public ::testing::TestWithParam<e2e::DesktopToStart> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
    void TearDown() override { Stop(); }
};

TEST_P(OnEveryDesktop, TheOptionsWindowOpensAloneAtItsSizeWithItsFourCars) {
    const auto options = Window(OptionsTitle);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->client.width, 312);
    EXPECT_EQ(options->client.height, 213);
    // The red car showed where it stands before the test began.
    EXPECT_EQ(SpriteAt(OptionsTitle, green), (Point{96, 72}));
    EXPECT_EQ(SpriteAt(OptionsTitle, black), (Point{176, 72}));
    EXPECT_EQ(SpriteAt(OptionsTitle, blue), (Point{264, 72}));
    const auto onScreen = m_desktop->Toplevels();
    ASSERT_EQ(onScreen.size(), 1u) << "windows on screen besides the options window:" << Diagnosis();
    if (m_wayland) {
        EXPECT_EQ(Log().toplevels.size(), 1u) << "windows the game made";
    }
}

// The one-player window, after its load boxes, with the player's car at its start; the
// computer's car jumps about. On the real clock the calibration mostly measures 0 on a machine of
// today; the tick runs all the same, and every tick jumps the computer car.
TEST_P(OnEveryDesktop, OnePlayerOpensAndTheComputerCarJumpsAbout) {
    ASSERT_NO_FATAL_FAILURE(OpenOnePlayer());
    std::vector<Point> seen;
    e2e::WaitUntil(
        [&] {
            if (const auto at = SpriteAt(GameTitle, green); at && std::find(seen.begin(), seen.end(), *at) == seen.end())
                seen.push_back(*at);
            return seen.size() >= 3;
        },
        10000);
    EXPECT_GE(seen.size(), 3u) << "the computer car stood still";
}

// The eight keys under each layout in turn. Under ru the keys are the same physical keys, which
// type Cyrillic letters there.
TEST_P(OnEveryDesktop, TheCarsMoveByTheirKeysUnderEachLayout) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    for (const std::string layout : {"us", "ru"}) {
        SCOPED_TRACE("layout " + layout);
        const std::size_t keymapsBefore = Log().keymapSizes.size();
        // On X the desktop sees the server take the layout; a key sent after that reaches the
        // game after the server's word of the new keymap.
        ASSERT_NO_THROW(m_desktop->SetKeyboardLayout(layout));
        const auto form = Window(GameTitle);
        ASSERT_TRUE(form.has_value());
        m_desktop->Activate(*form);
        ASSERT_TRUE(WaitForKeyboardOn(GameTitle));
        if (m_wayland && layout != "us") {
            // The layout really changed: the game was handed a keymap unlike the first, or told
            // that the keymap's second layout is the one in use now.
            EXPECT_TRUE(e2e::WaitUntil(
                [&] {
                    const e2e::ProtocolLog& log = Log();
                    const auto& sizes = log.keymapSizes;
                    return (sizes.size() > keymapsBefore && sizes.back() != sizes.front()) ||
                           (!log.keyboardGroups.empty() && log.keyboardGroups.back() != 0);
                },
                5000))
                << "the game never got the " << layout << " keymap; its keyboard's last words:"
                << e2e::Joined(Log().LinesWith("wl_keyboard", 6));
        }
        for (const e2e::KeyStep& step : e2e::KeySteps) {
            m_desktop->TapKey(step.key);
            ASSERT_TRUE(WaitForSpriteAt(GameTitle, step.red ? red : green, step.to))
                << "key " << step.key << " did not take its car to " << step.to.x << "," << step.to.y
                << "; the game's keyboard said last:" << e2e::Joined(Log().LinesWith("keyboard", 8)) << " of " << Log().lines.size() << " lines" << e2e::Joined(Log().LastLines(8));
        }
    }
}

// Closing the options window leaves the match running; closing the match then ends the game.
// The time from the last close to the game's end is a figure, with a generous deadline.
TEST_P(OnEveryDesktop, ClosingTheLastWindowEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    const auto options = Window(OptionsTitle);
    ASSERT_TRUE(options.has_value());
    m_desktop->Close(*options);
    ASSERT_TRUE(e2e::WaitUntil([&] { return !Window(OptionsTitle).has_value(); }, 5000))
        << "the options window did not close";
    const auto match = Window(GameTitle);
    ASSERT_TRUE(match.has_value()) << "the match closed with the options window";
    m_desktop->Activate(*match);
    m_desktop->TapKey(KEY_LEFT);
    EXPECT_TRUE(WaitForSpriteAt(GameTitle, red, {257, 168})) << "the match goes on";
    ASSERT_TRUE(m_game->Running());
    const auto closed = std::chrono::steady_clock::now();
    m_desktop->Close(*match);
    ASSERT_TRUE(e2e::WaitUntil([&] { return !Window(GameTitle).has_value(); }, 5000))
        << "the game window did not close";
    ASSERT_TRUE(m_game->WaitForEnd(10000)) << "the game still runs 10 s after its last window closed" << Diagnosis();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - closed);
    EXPECT_TRUE(WIFEXITED(m_game->WaitStatus()) && WEXITSTATUS(m_game->WaitStatus()) == 0)
        << "wait status " << m_game->WaitStatus();
    RecordProperty("ms_from_last_close_to_exit", static_cast<int>(ms.count()));
    std::printf("[ figure   ] %s: the game ended %lld ms after its last window was closed\n", GetParam().name,
                static_cast<long long>(ms.count()));
    EXPECT_EQ(e2e::Joined(Log().ProtocolComplaints()), "");
}

INSTANTIATE_TEST_SUITE_P(, OnEveryDesktop, ::testing::ValuesIn(e2e::Desktops()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
