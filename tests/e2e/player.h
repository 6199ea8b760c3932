#pragma once

// What a player does with the game on an X desktop alone, by its X windows, shared by the X
// suites and the X benchmark; what a player does on any desktop is in game_steps.h.

#include "game_steps.h"
#include "x_desktop.h"

#include <functional>

namespace e2e {

// Clicks a button of the options window and answers the load messages (AnswerTheBox); the game window that
// has opened, or 0. `whileMessageOpen` is called with each message's number while it is open.
Window OpenGameWindow(XDesktop& desktop, Window options, Point button, int loadMessages,
                      const std::function<void(int)>& whileMessageOpen = {});

// Steers the green car of a two-player window from its start place down onto the red car's:
// the next tick is a crash.
void DriveGreenOntoRed(XSession& x, Window form);

} // namespace e2e
