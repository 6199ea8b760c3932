#pragma once

// What a player does with the game on any desktop, written once over e2e::Desktop: the game
// started as the desktop starts it and its options window waited for, a car found on the
// screen, a box answered. The suites, the stress programs and the benchmarks all go through
// these; what differs between desktops stays behind Desktop, in each desktop's rig file.

#include "desktop.h"
#include "process.h"
#include "screen.h"
#include "sprites.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

inline const std::string OptionsTitle = "Tarquel's Pondrigo - Options";
inline const std::string GameTitle = "Tarquel's Pondrigo";
inline const std::string BoxTitle = "Pondrigo";

// The buttons' centres in the options window: One player at 24,136 and Two player at
// 176,136, each 113 x 65 pixels.
inline constexpr Point OnePlayerButton{80, 168};
inline constexpr Point TwoPlayerButton{232, 168};
inline constexpr int OnePlayerLoadMessages = 2;
inline constexpr int TwoPlayerLoadMessages = 3;
// Where the options window shows its red car: once it shows, the window is drawn.
inline constexpr Point OptionsRedCar{16, 72};

// The toplevels titled exactly `title`.
std::vector<Toplevel> ToplevelsTitled(Desktop& desktop, const std::string& title);
// Waits up to `ms` for exactly one toplevel titled `title`. A desktop that cannot list its
// windows for a moment (a compositor busy under load throws) is asked again.
std::optional<Toplevel> WaitForToplevel(Desktop& desktop, const std::string& title, int ms);

// The game as a player of `desktop` starts it (Desktop::GameCommand()), in the desktop's client
// environment with `more` on top. Its log, and its command (a tracer in front), are the
// caller's to change before it is started.
Launch GameLaunch(const Desktop& desktop, const Environment& more = {});

// The game started and its options window waited for: it shows within `ms`, then is drawn
// within `drawnMs`. The caller judges what came.
struct StartedGame {
    std::unique_ptr<Process> process;
    std::optional<Toplevel> options;
    bool drawn = false;
};
StartedGame StartGame(Desktop& desktop, const Launch& launch, int ms = 20000, int drawnMs = 10000);

// Where `sprite` shows in `area` of the screen, from the area's top left, if it shows there
// exactly once.
std::optional<Point> SpriteAt(Desktop& desktop, const Area& area, const Sprite& sprite);
// The same within the client area of the one window titled `title`.
std::optional<Point> SpriteAt(Desktop& desktop, const std::string& title, const Sprite& sprite);
// Waits up to `ms` for `sprite` to show at `where` in the window titled `title`.
bool WaitForSpriteAt(Desktop& desktop, const std::string& title, const Sprite& sprite, Point where, int ms = 5000);

// A box answered as a player answers it, once the player has turned to it (Desktop::Activate):
// Enter pressed, then up to `ms` for the game to have put it away (`gone`). Where the desktop may
// hand a box the keyboard a moment after it shows it and nothing tells when, a player turns to
// the box again and presses again while it stays: `presses` in all. (Turned to once only before
// the first press: a second click on a title bar soon after the first is a double click.)
bool AnswerBox(Desktop& desktop, const Toplevel& box, const std::function<bool()>& gone, int ms = 5000,
               int presses = 1);
// The one box on screen, waited for up to 10 s, answered; true once the desktop lists it no more.
// On X, where no window takes the number of one just gone.
bool AnswerTheBox(Desktop& desktop);

} // namespace e2e
