#pragma once

// The game on a desktop of its own (any row of Desktops()), started afresh for each test, and
// what a player does with it there: a window by its title, a car on the screen, the load boxes
// answered, the two-player window opened. What the game writes to its standard error is kept
// as it grows; on Wayland that is its protocol log, which shows every window it makes and
// every size the compositor asks of it.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "desktop.h"
#include "game_steps.h"
#include "process.h"
#include "protocol_log.h"
#include "scratch_directory.h"
#include "sprites.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class GameOnADesktop {
protected:
    // Starts the desktop, then the game on it, and waits until its options window is drawn.
    void Start(const DesktopToStart& desktop);
    void Stop();

    const ProtocolLog& Log() { return m_reader->Read(); }
    // What a failure message needs to tell a fault of the game from one of the desktop: the
    // windows on screen, whether the game still runs, and the last it said.
    std::string Diagnosis();

    std::optional<Toplevel> Window(const std::string& title) { return WaitForToplevel(*m_desktop, title, 0); }

    // Where a car shows in a window's 312 x 213 client area, if it shows there exactly once.
    std::optional<Point> SpriteAt(const std::string& title, const Sprite& sprite) {
        return e2e::SpriteAt(*m_desktop, title, sprite);
    }
    bool WaitForSpriteAt(const std::string& title, const Sprite& sprite, Point where, int ms = 5000) {
        return e2e::WaitForSpriteAt(*m_desktop, title, sprite, where, ms);
    }

    // On Wayland: a sign that the game has taken, and acted on, all that the compositor sent it
    // before now. A key that means nothing to the game (Shift) reaches the game, and every
    // surface of the game still there has answered the last configure that came before it.
    // What was to happen by then has shown in the log, and what was not to happen can be seen
    // not to have happened, however slow the machine. The keyboard must be with one of the
    // game's windows (no other is on these desktops); no click gives it there, as a second
    // click on a title bar would be a double click.
    // On Wayland, once the compositor has said that the keyboard is on the window titled `title`
    // (the latest such): a key sent before that goes to the window that had it. On X, at once.
    ::testing::AssertionResult WaitForKeyboardOn(const std::string& title);
    ::testing::AssertionResult GameHasTakenAllSentBefore();

    struct Car {
        const Sprite* sprite;
        Point at; // in the window's 312 x 213 area
    };
    // Where the 312 x 213 area that shows these cars begins on the screen, if it shows within
    // the window's client area (which may be larger).
    std::optional<Point> AreaShowing(const Toplevel& window, const std::vector<Car>& cars);

    // Answers the load box on screen (the `message`th, counted from 0) as a player does:
    // turning to it and pressing Enter. The next box may open at once, so this returns once
    // the game has put this one away.
    void AnswerLoadBox(int message, int msToCome = 10000);
    // Opens the two-player window from the options window, answering its load boxes.
    void OpenTwoPlayer();
    // The same for the one-player window.
    void OpenOnePlayer();

    static inline Sprite red = LoadPicture("red_car.gif");
    static inline Sprite green = LoadPicture("green_car.gif");
    static inline Sprite black = LoadPicture("black_car.gif");
    static inline Sprite blue = LoadPicture("blue_car.gif");

    std::unique_ptr<Desktop> m_desktop;
    bool m_wayland = false;
    std::unique_ptr<Process> m_game;

private:
    // Opens a mode's window from the options window, answering its load boxes, and checks that
    // it came at its size with its cars at their start places.
    void OpenMode(Point button, int loadMessages, const std::vector<Car>& cars);
    // Whether the game has put away its `message`th load box, the one that showed as `box`.
    bool LoadBoxGone(int message, const Toplevel& box);

    std::unique_ptr<ScratchDirectory> m_logDir;
    std::filesystem::path m_log;
    std::unique_ptr<GrowingLog> m_reader;
};

// Each key moves its car one step of 100 twips (6.67 pixels); the eight keys take both cars
// round a square and back to the start.
struct KeyStep {
    int key; // evdev code
    bool red; // or green
    Point to;
};
extern const std::vector<KeyStep> KeySteps;

} // namespace e2e
