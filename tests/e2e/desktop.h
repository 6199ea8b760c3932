#pragma once

// A desktop started by a test (an X server with or without a window manager, or a Wayland
// compositor), and what a player can do and see on it, whichever it is: its windows, a click, a
// key, the screen's pixels, a keyboard layout, and the desktop's own maximize and fullscreen. A
// suite written against this runs unchanged on every desktop that implements it.

#include "process.h"
#include "x_session.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// A rectangle on the desktop's screen, in its pixels (on Wayland, the output's logical pixels).
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
    bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

// A toplevel window as the desktop shows it.
struct Toplevel {
    // The desktop's name for this toplevel while it is on screen (the X window, sway's container
    // id, weston's surface id, ...). Only for telling the windows on screen apart and for naming
    // one in a request: some compositors reuse a number once its window is gone (X does not).
    std::string id;
    std::string title;
    // The part the program draws its contents in, without any frame, on the screen.
    Area client;
};

// The frame Qt draws round a window where a Wayland compositor leaves the frame to the program
// (weston, mutter), and takes into the window: 3 pixels round it, a 30-pixel title bar above,
// the close box 17 pixels left of the bar's right end.
struct QtFrame {
    static constexpr int border = 3, titleBar = 30, closeBoxFromRight = 17;
};

class Desktop {
public:
    // The display server is started by the constructor of each desktop (with a runtime directory
    // of its own, removed again by the destructor) and is ready to take clients when it returns.
    virtual ~Desktop() = default;

    // Short and fit for a test's name: "openbox", "sway", "weston".
    virtual std::string Name() const = 0;
    // All a client needs in its environment to show its windows here: QT_QPA_PLATFORM,
    // WAYLAND_DISPLAY (taken out on X), XDG_RUNTIME_DIR (a directory the client's user owns), and
    // DISPLAY (the X server, a nested compositor's, or taken out where there is none).
    virtual Environment ClientEnvironment() const = 0;
    // That X display, or "" for none (the benchmarks start their programs with it).
    virtual std::string XDisplay() const { return {}; }

    // Every toplevel on screen, as the desktop knows it now.
    virtual std::vector<Toplevel> Toplevels() = 0;

    // A primary-button click at a point of the screen: the pointer moves there, presses and
    // releases, and the display server has taken it all when this returns.
    virtual void Click(Point at) = 0;
    // Gives a window the keyboard, as a player's click on its title would.
    virtual void Activate(const Toplevel& window) = 0;
    // A physical key by its evdev code (linux/input-event-codes.h: KEY_D is 32), pressed and
    // released; the key means what the current layout gives it.
    virtual void KeyDown(int evdevCode) = 0;
    virtual void KeyUp(int evdevCode) = 0;
    void TapKey(int evdevCode, int times = 1) {
        for (int i = 0; i < times; ++i) {
            KeyDown(evdevCode);
            KeyUp(evdevCode);
        }
    }
    // The keyboard layout ("us", "ru") the desktop gives its keyboard from now on.
    virtual void SetKeyboardLayout(const std::string& layout) = 0;

    // The whole screen as the desktop shows it now.
    virtual Shot Screenshot() = 0;

    // The desktop's own requests, as its key bindings or its window menu make them (on X, the
    // window manager's): the window is asked to take the size the desktop chooses (sway, tiling,
    // maximizes by tiling a floating window). Each is asked once per window in a test.
    virtual void Maximize(const Toplevel& window) = 0;
    virtual void Fullscreen(const Toplevel& window) = 0;
    // Whether the desktop grants these to a window of fixed size. KWin offers no maximize for
    // one, mutter neither maximize nor fullscreen, X neither: the request is made (its binding
    // or script runs, or the call fails) and the window is left as it is.
    virtual bool MaximizesFixedSizeWindows() const { return true; }
    virtual bool FullscreensFixedSizeWindows() const { return true; }
    // Whether a window that is maximized may be made fullscreen here without the desktop itself
    // ending the program. weston 10 (Debian 12) configures the window 0 x 0, still maximized,
    // once the fullscreen window loses the keyboard, then holds any size the program answers
    // with against 0 x 0 (weston_desktop_xdg_toplevel_committed, libweston-desktop/xdg-shell.c)
    // and ends the program for a protocol error, whatever the program: the random play makes no
    // fullscreen there. weston 14 (Debian 13) does the same, more rarely: "xdg_surface geometry
    // (794 x 527) is larger than the configured fullscreen state (0 x 0)" for a maximized window
    // made fullscreen, once in five plays of 40 s against the sanitizer build.
    virtual bool FullscreensAMaximizedWindowSafely() const { return true; }
    // Asks the window to close, as the close box of its frame does.
    virtual void Close(const Toplevel& window) = 0;

    // What a player can do to a window on this desktop and on no other (sway: float or tile it,
    // move it to another workspace), for the random play: each move's name, and the move made
    // on a window, with `draw` a random number for the move's own choices. None by default.
    virtual std::vector<std::string> OwnMoves() const { return {}; }
    virtual void MakeOwnMove(std::size_t /*move*/, const Toplevel& /*window*/, unsigned /*draw*/) {}
};

// The desktops this machine's suites run on, each started afresh.
std::unique_ptr<Desktop> StartBareX();
std::unique_ptr<Desktop> StartOpenbox();
std::unique_ptr<Desktop> StartSway();
std::unique_ptr<Desktop> StartWeston();
std::unique_ptr<Desktop> StartKWin();
std::unique_ptr<Desktop> StartMutter();

// A desktop the suites and the benchmark play the game on: its name in the tests' names, how to
// start it afresh, and what the suites need to know of it.
struct DesktopToStart {
    const char* name;
    std::unique_ptr<Desktop> (*start)();
    // The game talks Wayland to it (or X11).
    bool wayland;
    // On Wayland: it leaves the window frame to the program (it offers no frames of its own), so
    // Qt draws it. (On X a window manager draws the frame, or nothing does.)
    bool framedByQt;
};
inline void PrintTo(const DesktopToStart& desktop, std::ostream* out) {
    *out << desktop.name;
}
// All of them, in one table: a desktop is added to every suite and the benchmark by a row here.
const std::vector<DesktopToStart>& Desktops();
// The Wayland rows alone, for what only Wayland has.
const std::vector<DesktopToStart>& WaylandDesktops();
// The row named `name`; throws if there is none.
const DesktopToStart& DesktopNamed(const std::string& name);

// The toplevels titled exactly `title`.
std::vector<Toplevel> ToplevelsTitled(Desktop& desktop, const std::string& title);
// Waits up to `ms` for exactly one toplevel titled `title`.
std::optional<Toplevel> WaitForToplevel(Desktop& desktop, const std::string& title, int ms);

} // namespace e2e
