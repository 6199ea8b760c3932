/*
 * Plays the game on an X desktop made anew for each test. StartGame has to run before a mode is
 * opened, because it finds the options window that both modes start from. Windows go by their X
 * id, and cars are looked for in the 312 x 213 pixels from a window's origin. The frame checks
 * read the hints a window gives the window manager, not the frame drawn around it.
 */
#include "game_on_x.h"

#include <algorithm>

namespace e2e {

void GameOnX::SetUp() {
    desktop = std::make_unique<XDesktop>(m_options);
}

// The game ends before the X server it is a client of.
void GameOnX::TearDown() {
    game.reset();
    desktop.reset();
}

void GameOnX::StartGame(const std::vector<std::string>& command, const Environment& environment,
                        const std::string& stderrFile) {
    Launch launch = GameLaunch(*desktop, environment);
    if (!command.empty())
        launch.command = command;
    launch.log = stderrFile;
    launch.logged = Logged::ErrorOnly;
    StartedGame started = e2e::StartGame(*desktop, launch);
    // Kept before the checks, so that TearDown has the process even when one of them fails.
    game = std::move(started.process);
    ASSERT_TRUE(started.options.has_value()) << "the options window did not appear; on the screen:\n"
                                             << X().DescribeWindows();
    // The id comes as text and is read as a decimal number.
    options = static_cast<Window>(std::stoul(started.options->id));
    // Drawn, and so ready for the player: its red car shows.
    ASSERT_TRUE(started.drawn) << "the options window was never drawn";
}

std::optional<Point> GameOnX::SpriteAt(Window window, const Sprite& sprite) {
    // Asked for at each call, so a window that has moved is still searched in the right place.
    const Point origin = X().Origin(window);
    return e2e::SpriteAt(*desktop, Area{origin.x, origin.y, 312, 213}, sprite);
}

bool GameOnX::WaitForSpriteAt(Window window, const Sprite& sprite, Point where, int ms) {
    // A sprite that is not found gives an empty optional, which equals no point, so the wait goes
    // on.
    return WaitUntil([&] { return SpriteAt(window, sprite) == where; }, ms);
}

Window GameOnX::OpenOnePlayer() {
    return OpenGameWindow(*desktop, options, OnePlayerButton, OnePlayerLoadMessages);
}

Window GameOnX::OpenTwoPlayer() {
    return OpenGameWindow(*desktop, options, TwoPlayerButton, TwoPlayerLoadMessages);
}

void GameOnX::ExpectOnlyClosing(const std::vector<long>& motif) {
    ASSERT_GE(motif.size(), 3u) << "no Motif hints";
    // Word 0 flags which of the words after it count: bit 1 for the functions in word 1, bit 2 for
    // the decorations in word 2. Bit 0x01 of either word means "all except those listed", so it
    // must be clear for the other bits to mean what is tested.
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
}

void GameOnX::ExpectFixedFrame(Window window) {
    const SizeHints hints = X().NormalHints(window);
    // Equal least and greatest sizes are what tell the window manager that the window cannot be
    // resized.
    EXPECT_TRUE(hints.hasMin && hints.hasMax);
    EXPECT_EQ(hints.minWidth, 312);
    EXPECT_EQ(hints.minHeight, 213);
    EXPECT_EQ(hints.maxWidth, 312);
    EXPECT_EQ(hints.maxHeight, 213);
    ExpectOnlyClosing(X().MotifHints(window));
    const auto icons = X().IconSizes(window);
    EXPECT_NE(std::find(icons.begin(), icons.end(), std::pair{32, 32}), icons.end());
    EXPECT_NE(std::find(icons.begin(), icons.end(), std::pair{16, 16}), icons.end());
}

const Sprite& GameOnX::Red() {
    static const Sprite red = LoadPicture("red_car.gif");
    return red;
}

const Sprite& GameOnX::Green() {
    static const Sprite green = LoadPicture("green_car.gif");
    return green;
}

} // namespace e2e
