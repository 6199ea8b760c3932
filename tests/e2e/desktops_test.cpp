// The game on the desktops most players have: KDE Plasma's compositor (KWin) and GNOME's
// (mutter), each started by the test on a virtual screen of its own, played through input the
// compositor takes as from real devices, and seen through the compositor's own screenshots.
// Qt and gtest first: the X11 headers define Status, Bool and None.
#include <QCoreApplication>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include "kwin_rig.h"
#include "mutter_rig.h"

#include "desktop_rig.h"
#include "game_process.h"
#include "player.h"
#include "sprites.h"

#include <fstream>
#include <functional>
#include <memory>

namespace {

using e2e::DesktopWindow;
using e2e::GameTitle;
using e2e::OptionsTitle;
using e2e::Point;
namespace evdev = e2e::evdev;

struct Desktop {
    const char* name;
    std::function<std::unique_ptr<e2e::DesktopRig>()> start;
    friend void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
};

const Desktop Desktops[] = {
    {"KWin", [] { return std::make_unique<e2e::KWinRig>(); }},
    {"mutter", [] { return std::make_unique<e2e::MutterRig>(); }},
};

// A key and where it takes a car: the arrows take the red car one step (100 twips, 6.67
// pixels) round a square from its start, C V D X the green one.
struct Step {
    unsigned key;
    bool green;
    Point to;
};
const Step Steps[] = {
    {evdev::Left, false, {257, 168}}, {evdev::Up, false, {257, 161}}, {evdev::Right, false, {264, 161}},
    {evdev::Down, false, {264, 168}}, {evdev::C, true, {8, 15}},      {evdev::V, true, {15, 15}},
    {evdev::D, true, {15, 8}},        {evdev::X, true, {8, 8}},
};
constexpr Point RedStart{264, 168}, GreenStart{8, 8};

class OnDesktop : public ::testing::TestWithParam<Desktop> {
protected:
    static void SetUpTestSuite() {
        const std::string pictures = std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/";
        red = e2e::LoadSprite(pictures + "red_car.gif");
        green = e2e::LoadSprite(pictures + "green_car.gif");
    }

    void SetUp() override {
        desktop = GetParam().start();
        game = std::make_unique<e2e::GameProcess>(std::vector<std::string>{PONDRIGO_GAME}, "",
                                                  desktop->ClientEnvironment(), desktop->ClientLog());
        ASSERT_TRUE(e2e::WaitUntil([&] { return desktop->WindowTitled(OptionsTitle).has_value(); }, 20000))
            << "the options window did not appear";
    }
    void TearDown() override {
        game.reset();
        desktop.reset();
    }

    // Where a car shows in a window's client area, if it shows there exactly once.
    std::optional<Point> SpriteIn(const DesktopWindow& window, const e2e::Sprite& sprite) {
        const auto found = e2e::FindSprite(desktop->Screenshot(), sprite, window.client.x, window.client.y, 312, 213);
        if (found.size() != 1)
            return std::nullopt;
        return Point{found[0].x - window.client.x, found[0].y - window.client.y};
    }
    bool WaitForSpriteAt(const std::string& title, const e2e::Sprite& sprite, Point where) {
        return e2e::WaitUntil(
            [&] {
                const auto window = desktop->WindowTitled(title);
                return window && SpriteIn(*window, sprite) == where;
            },
            5000);
    }
    static bool HasFixedSize(const DesktopWindow& window) {
        return window.client.width == 312 && window.client.height == 213;
    }

    // Clicks Two player and answers the load messages as a player does: a click on the box,
    // then Enter.
    void OpenTwoPlayer() {
        const auto options = desktop->WindowTitled(OptionsTitle);
        ASSERT_TRUE(options.has_value());
        desktop->Click({options->client.x + e2e::TwoPlayerButton.x, options->client.y + e2e::TwoPlayerButton.y});
        for (int message = 0; message < e2e::TwoPlayerLoadMessages; ++message) {
            std::optional<DesktopWindow> box;
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    box = desktop->WindowTitled(e2e::BoxTitle);
                    return box.has_value();
                },
                10000))
                << "message " << message << " did not come";
            desktop->Click({box->client.x + box->client.width / 2, box->client.y + 10});
            desktop->Tap(evdev::Enter);
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    const auto now = desktop->WindowTitled(e2e::BoxTitle);
                    return !now || now->id != box->id;
                },
                5000))
                << "message " << message << " was not answered";
        }
        std::optional<DesktopWindow> form;
        ASSERT_TRUE(e2e::WaitUntil(
            [&] {
                form = desktop->WindowTitled(GameTitle);
                return form.has_value();
            },
            10000))
            << "the two-player window did not open";
        EXPECT_TRUE(HasFixedSize(*form));
        ASSERT_TRUE(WaitForSpriteAt(GameTitle, red, RedStart));
        ASSERT_TRUE(WaitForSpriteAt(GameTitle, green, GreenStart));
    }

    void PlayEveryKey() {
        for (const Step& step : Steps) {
            desktop->Tap(step.key);
            ASSERT_TRUE(WaitForSpriteAt(GameTitle, step.green ? green : red, step.to))
                << "key " << step.key << " did not move the " << (step.green ? "green" : "red") << " car";
        }
    }

    // The compositor maximizes or fullscreens a window: the game keeps running, the window
    // keeps its 312 x 213 area and still draws the game.
    void CompositorResizes(const std::string& title, bool fullscreen, const e2e::Sprite& sprite, Point at) {
        const auto window = desktop->WindowTitled(title);
        ASSERT_TRUE(window.has_value()) << title;
        if (fullscreen)
            desktop->Fullscreen(*window);
        else
            desktop->Maximize(*window);
        // A second in which a window that leaves and comes back forever, or a crash, shows itself.
        ASSERT_FALSE(game->WaitForEnd(1000)) << title << ": the game ended";
        const auto after = desktop->WindowTitled(title);
        ASSERT_TRUE(after.has_value()) << title << ": not one window any more";
        EXPECT_TRUE(HasFixedSize(*after)) << title << " is " << after->client.width << " x " << after->client.height;
        EXPECT_TRUE(WaitForSpriteAt(title, sprite, at)) << title << " no longer shows the game";
    }

    static inline e2e::Sprite red, green;
    std::unique_ptr<e2e::DesktopRig> desktop;
    std::unique_ptr<e2e::GameProcess> game;
};

TEST_P(OnDesktop, TheOptionsWindowOpensAtItsSize) {
    const auto options = desktop->WindowTitled(OptionsTitle);
    EXPECT_TRUE(HasFixedSize(*options)) << options->client.width << " x " << options->client.height;
    EXPECT_TRUE(WaitForSpriteAt(OptionsTitle, red, {16, 72}));
}

TEST_P(OnDesktop, BothCarsMoveByTheirKeys) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayEveryKey());
}

TEST_P(OnDesktop, BothCarsMoveByTheirKeysUnderTheRussianLayout) {
    ASSERT_TRUE(desktop->SetLayout("ru")) << "the desktop did not take the layout";
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayEveryKey());
}

TEST_P(OnDesktop, CompositorMaximizeAndFullscreenLeaveTheGameItsSize) {
    ASSERT_NO_FATAL_FAILURE(CompositorResizes(OptionsTitle, false, red, {16, 72}));
    ASSERT_NO_FATAL_FAILURE(CompositorResizes(OptionsTitle, true, red, {16, 72}));
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_NO_FATAL_FAILURE(CompositorResizes(GameTitle, false, red, RedStart));
    ASSERT_NO_FATAL_FAILURE(CompositorResizes(GameTitle, true, red, RedStart));
}

TEST_P(OnDesktop, TheLastCloseEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    for (const std::string& title : {GameTitle, OptionsTitle}) {
        const auto window = desktop->WindowTitled(title);
        ASSERT_TRUE(window.has_value()) << title;
        desktop->Close(*window);
        ASSERT_TRUE(e2e::WaitUntil([&] { return !desktop->WindowTitled(title).has_value(); }, 5000))
            << title << " did not close";
    }
    EXPECT_EQ(game->WaitForExit(5000), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnDesktop, ::testing::ValuesIn(Desktops),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
