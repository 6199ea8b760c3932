// Player 1's keys under real keyboard layouts: the built game on Xvfb, the server's keymap
// set with setxkbmap, and the physical keys pressed by their keycodes through XTest, as a
// keyboard sends them, whatever letter the active layout gives them.
#include "game_on_x.h"

#include <X11/XKBlib.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

class PlayerOneKeysOnX : public e2e::GameOnX {
protected:
    // The server's keymap, as a desktop's keyboard settings set it.
    bool SetLayout(const LayoutCase& c) {
        try {
            desktop->SetKeymap(c.layout, c.variant);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return false;
        }
        XkbLockGroup(X().display(), XkbUseCoreKbd, static_cast<unsigned int>(c.lockedGroup));
        XkbStateRec state{};
        return XkbGetState(X().display(), XkbUseCoreKbd, &state) == Success && state.locked_group == c.lockedGroup;
    }
};

TEST_F(PlayerOneKeysOnX, Player1SteersWithTheKeysLabelledDCXV) {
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

    ASSERT_NO_FATAL_FAILURE(StartGame());
    const Window form = OpenTwoPlayer();
    ASSERT_NE(form, 0u) << "the two-player window did not open";
    X().Focus(form);

    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string("layout ") + c.layout + " variant " + c.variant + " group " +
                     std::to_string(c.lockedGroup + 1));
        ASSERT_TRUE(WaitForSpriteAt(form, Red(), RedStart) && WaitForSpriteAt(form, Green(), GreenStart))
            << "the cars are not at their start places";
        ASSERT_TRUE(SetLayout(c)) << "the layout was not set";
        // The game has taken in the new keymap before the first key.
        ASSERT_TRUE(X().Settle(form));
        for (const char* key : silentKeys)
            X().TapKeycode(X().KeycodeNamed(key));
        for (const Step& step : c.steps) {
            const unsigned int keycode = X().KeycodeNamed(step.key);
            ASSERT_NE(keycode, 0u) << step.key;
            X().TapKeycode(keycode);
            // A key that does nothing leaves the car where it was: the rest of the case would
            // only add the same failure.
            if (!WaitForSpriteAt(form, step.green ? Green() : Red(), step.to)) {
                ADD_FAILURE() << "key " << step.key << " (keycode " << keycode << ") did not take the "
                              << (step.green ? "green" : "red") << " car to " << step.to.x << ", " << step.to.y;
                break;
            }
        }
    }
    EXPECT_TRUE(WaitForSpriteAt(form, Red(), RedStart) && WaitForSpriteAt(form, Green(), GreenStart));
}

} // namespace
