#pragma once

// A real X server for the end-to-end tests, and what a player (or a window manager) can do
// and see through it: windows by title, their properties, key and mouse input through XTest,
// and the screen's pixels.

#include "process.h"
#include "screen.h"
#include "waiting.h"
#include "x_server_watch.h"

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Xvfb on a free display number, chosen by the server itself (-displayfd), its screen 800 x 600
// unless named ("1024x768").
class XvfbServer {
public:
    explicit XvfbServer(const std::string& size = "800x600");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& DisplayName() const { return m_display; }

private:
    std::unique_ptr<Process> m_process;
    std::string m_display;
};

struct SizeHints {
    bool hasMin = false, hasMax = false;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

// A window property of 32-bit items (as Xlib hands them over, in longs); empty when it is
// not set.
std::vector<long> LongProperty(Display* display, Window window, const char* name, Atom type);

class XSession {
public:
    explicit XSession(const std::string& display);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return m_display; }

    // Mapped windows with a title, and their titles: top-level, or inside a window manager's frames.
    std::vector<std::pair<Window, std::string>> TitledWindows();
    // Those whose title is exactly `title`.
    std::vector<Window> WindowsTitled(const std::string& title);
    std::string DescribeWindows();
    // Waits up to `ms` for exactly `count` such windows; returns them (or what there is).
    std::vector<Window> WaitForWindows(const std::string& title, std::size_t count, int ms);
    // The screen position of a window's client area.
    Point Origin(Window window);

    SizeHints NormalHints(Window window);
    // The five longs of _MOTIF_WM_HINTS (flags, functions, decorations, input mode, status).
    std::vector<long> MotifHints(Window window);
    // The sizes of the images under _NET_WM_ICON.
    std::vector<std::pair<int, int>> IconSizes(Window window);

    // Gives a window the keyboard, as a window manager would, and waits for the server.
    void Focus(Window window);
    void KeyDown(unsigned long keysym);
    void KeyUp(unsigned long keysym);
    void Tap(unsigned long keysym, int times = 1);
    // The physical key itself, whatever the keymap gives it: XTest sends the keycode as it is,
    // where a keysym is looked up in the keymap (and xdotool even switches groups to find it).
    void TapKeycode(unsigned int keycode, int times = 1);
    void PressKeycode(unsigned int keycode, bool down);
    // The keycode of a physical key by its XKB name ("AC03" for the key left of F's), or 0.
    unsigned int KeycodeNamed(const std::string& xkbName);
    void Click(Point at);
    // A round trip through the event loop of the window's program (_NET_WM_PING): true once it
    // has taken in everything this connection sent before, false if it did not answer in `ms`.
    bool Ping(Window window, int ms = 10000);
    // Two such round trips: what the events sent before have started is done.
    bool Settle(Window window);
    // Asks a window to close the way its frame's close box does.
    void RequestClose(Window window);
    // Asks the window manager to put a window in a _NET_WM_STATE ("_NET_WM_STATE_FULLSCREEN").
    void RequestState(Window window, const char* state);

    // The whole screen.
    Shot Screen();
    // Part of the screen: quicker when a test polls one spot.
    Shot Grab(int left, int top, int width, int height);

private:
    Display* m_display = nullptr;
    // Ends the test, saying so, if the server stops answering (x_server_watch.h).
    std::unique_ptr<XServerWatch> m_watch;
    long m_pings = 0;
};

} // namespace e2e
