#pragma once

// A desktop started by a test (an X server with or without a window manager, or a Wayland
// compositor), and what a player can do and see on it, whichever it is: its windows, a click, a
// key, the screen's pixels, a keyboard layout, and the desktop's own maximize and fullscreen. A
// suite written against this runs unchanged on every desktop that implements it.

#include "process.h"
#include "screen.h"
#include "waiting.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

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

// What a desktop can tell by itself of the windows its clients map, as they map them: for
// figures taken from a game that is not traced.
class MapWatch {
public:
    virtual ~MapWatch() = default;
    // Waits up to `ms` for a window of process `pid` to map with its first frame.
    virtual bool WaitForNewWindowOf(int pid, int ms) = 0;
};

// A log that a desktop itself writes of its clients' protocol requests while this lives, one
// request a line, each naming its client ("client 0x...") and the object it is made on.
class ClientRequestLog {
public:
    virtual ~ClientRequestLog() = default;
    virtual std::filesystem::path File() const = 0;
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
    // The address of the session bus the desktop's own programs share (X's, KWin's, mutter's),
    // or "" where it runs none: a test that needs one then brings its own.
    virtual std::string SessionBusAddress() const { return {}; }
    // The command line that starts the game here, as a player of this desktop starts it: the
    // built game by default. A desktop that runs another build (the Windows game under Wine)
    // says so here.
    virtual std::vector<std::string> GameCommand() const { return {PONDRIGO_GAME}; }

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
    // Part of it, in the area's own coordinates: where the desktop can read a part alone (X),
    // quicker when a test polls one spot.
    virtual Shot ScreenshotOf(const Area& area) { return Screenshot().Crop(area); }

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
    // ending the program, whatever the program: the random play makes no such fullscreen where
    // it may not (the rig file says why).
    virtual bool FullscreensAMaximizedWindowSafely() const { return true; }
    // Asks the window to close, as the close box of its frame does.
    virtual void Close(const Toplevel& window) = 0;

    // What a player can do to a window on this desktop and on no other (sway: float or tile it,
    // move it to another workspace), for the random play: each move's name, and the move made
    // on a window, with `draw` a random number for the move's own choices. None by default.
    virtual std::vector<std::string> OwnMoves() const { return {}; }
    virtual void MakeOwnMove(std::size_t /*move*/, const Toplevel& /*window*/, unsigned /*draw*/) {}

    // For the benchmarks, what the desktop tells of its clients by itself, where it can: the
    // moment a window maps, and a log of its clients' requests. None by default.
    virtual std::unique_ptr<MapWatch> WatchMaps() { return nullptr; }
    virtual std::unique_ptr<ClientRequestLog> LogClientRequests() { return nullptr; }
};

// The desktops this machine's suites run on, each started afresh.
std::unique_ptr<Desktop> StartBareX();
std::unique_ptr<Desktop> StartOpenbox();
std::unique_ptr<Desktop> StartSway();
std::unique_ptr<Desktop> StartWeston();
std::unique_ptr<Desktop> StartKWin();
std::unique_ptr<Desktop> StartMutter();
// The Windows build under Wine: built, and in the table, only where its path is given
// (PONDRIGO_WINDOWS_GAME).
std::unique_ptr<Desktop> StartWine();
// The same in a prefix of the caller's own, made at its first use, for tests that change the
// prefix's settings (its registry) and must not change them for the others.
std::unique_ptr<Desktop> StartWineIn(const std::string& prefix);
// Kiosks, which fill the screen with every window and here take no input: not in the table,
// only in the kiosk suite (kiosk_desktop.h).
std::unique_ptr<Desktop> StartWestonKiosk();
std::unique_ptr<Desktop> StartCage();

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

} // namespace e2e
