#pragma once

// What a player does with the game through an X server, shared by the end-to-end tests and
// the benchmarks.

#include "x_session.h"

#include <functional>
#include <string>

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

// Waits for a message box and dismisses it as a player does, with Enter. False when no box
// came or it did not close.
bool AnswerMessageBox(XSession& x);

// Clicks a button of the options window and answers the load messages; the game window that
// has opened, or 0. `whileMessageOpen` is called with each message's number while it is open.
Window OpenGameWindow(XSession& x, Window options, Point button, int loadMessages,
                      const std::function<void(int)>& whileMessageOpen = {});

// Steers the green car of a two-player window from its start place down onto the red car's:
// the next tick is a crash.
void DriveGreenOntoRed(XSession& x, Window form);

} // namespace e2e
