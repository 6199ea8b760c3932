#pragma once

// A Wayland desktop a test starts and plays on as a player does: the compositor on a screen of
// its own, input it takes as from real devices, its windows as it shows them, its screen's
// pixels.

#include "game_process.h"
#include "x_session.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct DesktopWindow {
    std::string id; // the compositor's own name for the window, kept while it lives
    std::string title;
    Rect frame;  // with what the compositor draws round it
    Rect client; // the program's own surface
    bool fullscreen = false;
};

// Linux input event codes of the keys and the button the tests press.
namespace evdev {
inline constexpr unsigned Enter = 28, LeftShift = 42, D = 32, X = 45, C = 46, V = 47;
inline constexpr unsigned Up = 103, Left = 105, Right = 106, Down = 108;
inline constexpr unsigned LeftButton = 272;
} // namespace evdev

class DesktopRig {
public:
    virtual ~DesktopRig() = default;

    // What the game needs to open its windows here, and the file its standard error goes to.
    virtual GameProcess::Environment ClientEnvironment() const = 0;
    virtual std::string ClientLog() const = 0;

    virtual std::vector<DesktopWindow> Windows() = 0;
    // A click of the left button at a point of the screen.
    virtual void Click(Point at) = 0;
    // A physical key pressed and released, by its evdev code, under the desktop's layout.
    virtual void Tap(unsigned key) = 0;
    virtual Shot Screenshot() = 0;
    // The desktop's keyboard layout, as its settings set it ("us", "ru"); true once the
    // compositor says it is the one in use.
    virtual bool SetLayout(const std::string& layout) = 0;
    // The compositor asks a window to close, as its frame's close button does.
    virtual void Close(const DesktopWindow& window) = 0;
    // The compositor itself maximizes or fullscreens a window, as its shortcuts do.
    virtual void Maximize(const DesktopWindow& window) = 0;
    virtual void Fullscreen(const DesktopWindow& window) = 0;
    // What the compositor has written about the game's protocol use, for a test's message.
    virtual std::string Log() = 0;

    std::optional<DesktopWindow> WindowTitled(const std::string& title) {
        std::optional<DesktopWindow> found;
        for (const DesktopWindow& window : Windows()) {
            if (window.title != title)
                continue;
            if (found)
                return std::nullopt; // two of them: not the one a test means
            found = window;
        }
        return found;
    }
};

} // namespace e2e
