/*
 * Finds windows by title and pictures inside them by polling the desktop, and builds on that to
 * start the game and answer its message boxes. A window or picture counts as found only when
 * exactly one matches, so none and several both read as "not yet". Timeouts come back as empty or
 * false results, leaving the caller to report them. StartGame launches the process first, then
 * waits for the options window, then for the red car drawn in it.
 */
#include "game_steps.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include <linux/input-event-codes.h>

namespace e2e {

std::vector<Toplevel> ToplevelsTitled(Desktop& desktop, const std::string& title) {
    std::vector<Toplevel> found;
    for (Toplevel& window : desktop.Toplevels())
        if (window.title == title)
            found.push_back(std::move(window));
    return found;
}

std::optional<Toplevel> WaitForToplevel(Desktop& desktop, const std::string& title, int ms) {
    std::optional<Toplevel> window;
    std::string refused;
    const bool found = WaitUntil(
        [&] {
            // Emptied at each look, so that a wait that times out can't return a window from an
            // earlier one.
            window.reset();
            std::vector<Toplevel> titled;
            try {
                titled = ToplevelsTitled(desktop, title);
                refused.clear();
            } catch (const std::exception& error) {
                // A desktop that fails to list its windows is asked again until time runs out. A
                // later listing that succeeds clears the reason, so only a failure at the last
                // look is reported.
                refused = error.what();
                return false;
            }
            if (titled.size() == 1)
                window = titled[0];
            return titled.size() == 1;
        },
        ms);
    // The caller says what did not come; why the desktop could not tell is said here, once for
    // each reason (a single look is repeated by the caller's own wait).
    static std::string said;
    if (!found && !refused.empty() && refused != said) {
        said = refused;
        std::fprintf(stderr, "waiting for '%s': %s could not list its windows: %s\n", title.c_str(),
                     desktop.Name().c_str(), refused.c_str());
    }
    return window;
}

Launch GameLaunch(const Desktop& desktop, const Environment& more) {
    return Launch{desktop.GameCommand(), With(desktop.ClientEnvironment(), more)};
}

StartedGame StartGame(Desktop& desktop, const Launch& launch, int ms, int drawnMs) {
    StartedGame game;
    game.process = std::make_unique<Process>(launch);
    game.options = WaitForToplevel(desktop, OptionsTitle, ms);
    static const Sprite red = LoadPicture("red_car.gif");
    // Without an options window the picture isn't waited for and `drawn` stays false. The process
    // is handed back either way.
    game.drawn = game.options && WaitForSpriteAt(desktop, OptionsTitle, red, OptionsRedCar, drawnMs);
    return game;
}

std::optional<Point> SpriteAt(Desktop& desktop, const Area& area, const Sprite& sprite) {
    // The shot covers just `area`, so the result counts from its corner: with the area at (500,
    // 300), a car at (764, 468) on screen gives (264, 168).
    const auto found = FindSprite(desktop.ScreenshotOf(area), sprite, 0, 0, area.width, area.height);
    if (found.size() != 1)
        return std::nullopt;
    return found[0];
}

std::optional<Point> SpriteAt(Desktop& desktop, const std::string& title, const Sprite& sprite) {
    const auto window = WaitForToplevel(desktop, title, 0);
    if (!window)
        return std::nullopt;
    return SpriteAt(desktop, window->client, sprite);
}

bool WaitForSpriteAt(Desktop& desktop, const std::string& title, const Sprite& sprite, Point where, int ms) {
    // The window is looked up again at each poll, so it may move meanwhile; an empty result never
    // equals `where`.
    return WaitUntil([&] { return SpriteAt(desktop, title, sprite) == where; }, ms);
}

// The caller activates the box before the first press. Each press gets its own `ms`, so three
// presses of 1000 ms can take about 3 s before this gives up.
bool AnswerBox(Desktop& desktop, const Toplevel& box, const std::function<bool()>& gone, int ms, int presses) {
    for (int press = 0; press < presses; ++press) {
        if (press > 0)
            desktop.Activate(box);
        desktop.TapKey(KEY_ENTER);
        if (WaitUntil(gone, ms))
            return true;
    }
    return false;
}

bool AnswerTheBox(Desktop& desktop) {
    const auto box = WaitForToplevel(desktop, BoxTitle, 10000);
    if (!box)
        return false;
    desktop.Activate(*box);
    // The next box may open at once, so wait for this one to go rather than for none.
    return AnswerBox(desktop, *box, [&] {
        const auto open = desktop.Toplevels();
        return std::none_of(open.begin(), open.end(), [&](const Toplevel& window) { return window.id == box->id; });
    });
}

} // namespace e2e
