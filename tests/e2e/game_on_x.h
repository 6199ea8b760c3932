#pragma once

// The fixture of the suites that play the built game on an X desktop: the desktop set up for
// the test, the game started on it and its options window drawn, and what a player does next.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "process.h"
#include "player.h"
#include "sprites.h"
#include "x_desktop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class GameOnX : public ::testing::Test {
protected:
    explicit GameOnX(DesktopOptions options = {}) : m_options(options) {}

    void SetUp() override;
    void TearDown() override;

    XSession& X() { return desktop->X(); }

    // Starts the game (`command`, or the game as the desktop starts it; a tracer may go in
    // front) on the desktop and waits until its options window is drawn. `environment` comes on
    // top of the desktop's own.
    void StartGame(const std::vector<std::string>& command = {}, const Environment& environment = {},
                   const std::string& stderrFile = {});

    std::optional<Point> SpriteAt(Window window, const Sprite& sprite);
    bool WaitForSpriteAt(Window window, const Sprite& sprite, Point where, int ms = 5000);

    // The mode's window, opened from the options window with its load messages answered; 0 if
    // it did not open.
    Window OpenOnePlayer();
    Window OpenTwoPlayer();

    // A fixed frame: 312 x 213 at the least and the most, a close box and nothing to enlarge
    // or minimize it, the game's icon in both sizes.
    void ExpectFixedFrame(Window window);
    // The Motif hints of a window that may only be closed.
    static void ExpectOnlyClosing(const std::vector<long>& motif);

    // The car pictures as the game shows them.
    static const Sprite& Red();
    static const Sprite& Green();
    // The cars' start places in the two-player window, in pixels: 3960, 2520 and 120, 120 twips.
    static constexpr Point RedStart{264, 168}, GreenStart{8, 8};

    std::unique_ptr<XDesktop> desktop;
    std::unique_ptr<Process> game;
    Window options = 0;

private:
    DesktopOptions m_options;
};

} // namespace e2e
