/*
 * Plays the game by its X windows alone: a click and answered message boxes bring up a game
 * window, found by its title, and key taps steer a car in it.
 */
#include "player.h"

#include <X11/keysym.h>

#include <algorithm>

namespace e2e {

Window OpenGameWindow(XDesktop& desktop, Window options, Point button, int loadMessages,
                      const std::function<void(int)>& whileMessageOpen) {
    XSession& x = desktop.X();
    // Noted before the click, since the lookup goes by title alone: the new window is the one
    // missing from this list.
    const auto before = x.WindowsTitled(GameTitle);
    const Point origin = x.Origin(options);
    x.Click({origin.x + button.x, origin.y + button.y});
    for (int i = 0; i < loadMessages; ++i) {
        if (whileMessageOpen && x.WaitForWindows(BoxTitle, 1, 10000).size() == 1)
            whileMessageOpen(i);
        if (!AnswerTheBox(desktop))
            return 0;
    }
    Window opened = 0;
    WaitUntil(
        [&] {
            for (Window window : x.WindowsTitled(GameTitle))
                if (std::find(before.begin(), before.end(), window) == before.end())
                    opened = window;
            return opened != 0;
        },
        5000);
    return opened;
}

void DriveGreenOntoRed(XSession& x, Window form) {
    x.Focus(form);
    // Both counts come to 100 twips a tap: 120 + 38 * 100 = 3920, and 120 + 24 * 100 = 2520.
    x.Tap(XK_v, 38); // right from 120 to 3920 twips, above the red car
    x.Tap(XK_c, 24); // and down from 120 to 2520, onto it
}

} // namespace e2e
