// Player 1's keys under real keyboard layouts: the built game on Xvfb, the server's keymap
// set with setxkbmap, and the physical keys pressed by their keycodes through XTest, as a
// keyboard sends them, whatever letter the active layout gives them.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "game_process.h"
#include "player.h"
#include "sprites.h"
#include "x_session.h"

#include <X11/XKBlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using e2e::Point;

// A physical key by its XKB name, and where it puts a car: each case takes both cars one
// step away from their start places and back.
struct Step {
    const char* key;
    bool green;
    Point to;
};

struct LayoutCase {
    const char* layout;
    const char* variant;
    int lockedGroup;
    std::vector<Step> steps;
};

// Red starts at 3960, 2520 twips and green at 120, 120; a step is 100 twips (6.67 pixels).
const std::vector<Step> ArrowSteps = {
    {"LEFT", false, {257, 168}}, {"UP", false, {257, 161}}, {"RGHT", false, {264, 161}}, {"DOWN", false, {264, 168}}};

// The arrows, then the keys labelled C, V, D and X where a US keyboard has them.
std::vector<Step> UsPlaceSteps() {
    std::vector<Step> steps = ArrowSteps;
    steps.insert(steps.end(),
                 {{"AB03", true, {8, 15}}, {"AB04", true, {15, 15}}, {"AC03", true, {15, 8}}, {"AB02", true, {8, 8}}});
    return steps;
}

class KeyboardLayouts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<e2e::XvfbServer>();
        x = std::make_unique<e2e::XSession>(server->DisplayName());
        const std::string pictures = std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/";
        red = e2e::LoadSprite(pictures + "red_car.gif");
        green = e2e::LoadSprite(pictures + "green_car.gif");
    }
    static void TearDownTestSuite() {
        x.reset();
        server.reset();
    }

    std::optional<Point> SpriteAt(Window window, const e2e::Sprite& sprite) {
        return e2e::SpriteInWindow(*x, window, sprite);
    }
    bool WaitForSpriteAt(Window window, const e2e::Sprite& sprite, Point where) {
        return e2e::WaitUntil([&] { return SpriteAt(window, sprite) == where; }, 3000);
    }

    // The server's keymap, as a desktop's keyboard settings set it.
    bool SetLayout(const LayoutCase& c) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl(SETXKBMAP, SETXKBMAP, "-display", server->DisplayName().c_str(), "-layout", c.layout, "-variant",
                  c.variant, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return false;
        XkbLockGroup(x->display(), XkbUseCoreKbd, static_cast<unsigned int>(c.lockedGroup));
        XkbStateRec state{};
        return XkbGetState(x->display(), XkbUseCoreKbd, &state) == Success && state.locked_group == c.lockedGroup;
    }

    static inline std::unique_ptr<e2e::XvfbServer> server;
    static inline std::unique_ptr<e2e::XSession> x;
    static inline e2e::Sprite red, green;
};

TEST_F(KeyboardLayouts, Player1SteersWithTheKeysLabelledDCXV) {
    const std::vector<LayoutCase> cases = {
        {"us", "", 0, UsPlaceSteps()},
        {"fr", "", 0, UsPlaceSteps()},
        {"de", "", 0, UsPlaceSteps()},
        {"ru", "", 0, UsPlaceSteps()},
        {"gr", "", 0, UsPlaceSteps()},
        {"us,ru", ",", 1, UsPlaceSteps()},
        // Run after layouts without a Latin group, this also shows the game reads the keymap it
        // has now: at the US places of C, V, D and X a Dvorak keyboard has I, K, H and Q.
        {"us,ru",
         "dvorak,",
         1,
         {{"AD08", true, {8, 15}}, {"AB09", true, {15, 15}}, {"AC06", true, {15, 8}}, {"AB05", true, {8, 8}}}},
    };
    // Keys with no Latin letter in any group nor at their US place: '[', ']', ',' and '\''
    // there, Cyrillic letters under ru.
    const char* const silentKeys[] = {"AD11", "AD12", "AB08", "AC11"};

    e2e::GameProcess game(PONDRIGO_GAME, server->DisplayName());
    const auto options = x->WaitForWindows(e2e::OptionsTitle, 1, 10000);
    ASSERT_EQ(options.size(), 1u) << "the options window did not appear";
    ASSERT_TRUE(e2e::WaitUntil([&] { return SpriteAt(options[0], red).has_value(); }, 5000));
    const Window form = e2e::OpenGameWindow(*x, options[0], e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_NE(form, 0u) << "the two-player window did not open";
    x->Focus(form);
    const Point redStart{264, 168}, greenStart{8, 8};

    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string("layout ") + c.layout + " variant " + c.variant + " group " +
                     std::to_string(c.lockedGroup + 1));
        ASSERT_TRUE(WaitForSpriteAt(form, red, redStart) && WaitForSpriteAt(form, green, greenStart))
            << "the cars are not at their start places";
        ASSERT_TRUE(SetLayout(c)) << "setxkbmap failed";
        for (const char* key : silentKeys)
            x->TapKeycode(x->KeycodeNamed(key));
        for (const Step& step : c.steps) {
            const unsigned int keycode = x->KeycodeNamed(step.key);
            ASSERT_NE(keycode, 0u) << step.key;
            x->TapKeycode(keycode);
            // A key that does nothing leaves the car where it was: the rest of the case would
            // only add the same failure.
            if (!WaitForSpriteAt(form, step.green ? green : red, step.to)) {
                ADD_FAILURE() << "key " << step.key << " (keycode " << keycode << ") did not take the "
                              << (step.green ? "green" : "red") << " car to " << step.to.x << ", " << step.to.y;
                break;
            }
        }
    }
    EXPECT_TRUE(WaitForSpriteAt(form, red, redStart) && WaitForSpriteAt(form, green, greenStart));
}

} // namespace
