// weston 10 nested in Xvfb through its X11 back end: input goes in through XTest, the screen is
// read back from the X server, and the windows are read from weston's scene graph (its debug
// protocol).
//
// The X11 back end follows the X pointer by relative motion from the last place it saw, and
// takes an absolute place only when the pointer enters its window. Its pointer therefore drifts
// away from the X server's (and stays away: no click lands where it is aimed) unless every
// move enters the window anew: each click leaves weston's window for the strip of the X screen
// below it, then enters at the point aimed at.
#include "desktop.h"
#include "process.h"
#include "qt_frame.h"
#include "scratch_directory.h"
#include "x_session.h"

#include <X11/extensions/XTest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <cstdio>
#include <regex>
#include <stdexcept>

#include <linux/input-event-codes.h>

namespace e2e {

namespace {

namespace fs = std::filesystem;

// Weston's output fills its X window, at the X screen's top left; the X screen (800 x 600) is
// taller, and the strip below is outside weston.
constexpr int OutputWidth = 800, OutputHeight = 560;
constexpr int OutsideY = 580;

class WestonDesktop : public Desktop {
public:
    WestonDesktop() : m_x(m_server.DisplayName()) {
        m_socket = "wayland-pondrigo";
        // No panel: its launcher would start a terminal where a click meant for the game lands
        // while a window is being placed anew.
        const fs::path config = m_runtimeDir.Path() / "weston.ini";
        // No fade-in at start either: weston 14 (Debian 13) fades its screen in over a second
        // under a view that takes every click meant for the windows below it.
        std::ofstream(config) << "[shell]\npanel-position=none\nstartup-animation=none\n";
        m_weston = std::make_unique<Process>(
            Launch{{"weston", "--backend=x11-backend.so", "--use-pixman", "--socket=" + m_socket,
                    "--width=" + std::to_string(OutputWidth), "--height=" + std::to_string(OutputHeight),
                    "--idle-time=0", "--debug", "--config=" + config.string(), "--log=/dev/null"},
                   {{"DISPLAY", m_server.DisplayName()}, {"XDG_RUNTIME_DIR", m_runtimeDir.Path().string()}},
                   m_runtimeDir.Path() / "weston.out"});
        // Ready once it answers on its debug protocol; a weston still starting may not answer
        // the first asks in time.
        std::string unanswered;
        if (!WaitUntil(
                [&] {
                    try {
                        const std::string scene = SceneGraph();
                        return scene.find("Output") != std::string::npos &&
                               scene.find("fade surface") == std::string::npos;
                    } catch (const std::runtime_error& error) {
                        unanswered = error.what();
                        return false;
                    }
                },
                20000))
            throw std::runtime_error("weston did not start (is it installed? see scripts/install-deps.sh)" +
                                     (unanswered.empty() ? "" : ": " + unanswered) + ":\n" + m_weston->Log());
    }

    std::string Name() const override { return "weston"; }
    // weston 10 (Debian 12) configures a maximized window made fullscreen 0 x 0, still maximized,
    // once it loses the keyboard, then holds any size the program answers with against 0 x 0
    // (weston_desktop_xdg_toplevel_committed, libweston-desktop/xdg-shell.c) and ends the
    // program for a protocol error, whatever the program. weston 14 (Debian 13) does the same,
    // more rarely: "xdg_surface geometry (794 x 527) is larger than the configured fullscreen
    // state (0 x 0)", once in five plays of 40 s against the sanitizer build.
    bool FullscreensAMaximizedWindowSafely() const override { return false; }
    std::string XDisplay() const override { return m_server.DisplayName(); }

    Environment ClientEnvironment() const override {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", m_socket},
                {"XDG_RUNTIME_DIR", m_runtimeDir.Path().string()},
                {"DISPLAY", m_server.DisplayName()}};
    }

    std::vector<Toplevel> Toplevels() override {
        const std::string text = SceneGraph();
        // The opaque region, where weston names one, is the client area: Qt's frame has
        // rounded, see-through corners. weston 10 and 14 name a view's surface by its ID
        // ("View 0 (role xdg_toplevel, PID 12459, surface ID 16, top-level window '...' of
        // org.tarquel.pondrigo, 0x...)"); weston 16 (Debian testing) names the view alone
        // ("View 3-1-1 (role xdg_toplevel, PID 20, 'top-level window '...' of org.tarquel.pondrigo')").
        static const std::regex view(
            R"((?:surface ID (\d+), |View ([\d-]+) \(role xdg_toplevel, PID \d+, ')top-level window '([^\n]*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n\s*\[(?:opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))?)");
        std::vector<Toplevel> found;
        m_views.clear();
        for (std::sregex_iterator it(text.begin(), text.end(), view), end; it != end; ++it) {
            const auto& m = *it;
            const Area surface{std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]) - std::stoi(m[4]),
                               std::stoi(m[7]) - std::stoi(m[5])};
            Area client = surface;
            if (m[8].matched)
                client = {std::stoi(m[8]), std::stoi(m[9]), std::stoi(m[10]) - std::stoi(m[8]),
                          std::stoi(m[11]) - std::stoi(m[9])};
            const std::string id = m[1].matched ? m[1].str() : m[2].str();
            found.push_back({id, m[3], client});
            m_views[id] = surface;
        }
        return found;
    }

    void Click(Point at) override {
        MovePointer(at);
        XTestFakeButtonEvent(m_x.display(), 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x.display(), 1, False, CurrentTime);
        XSync(m_x.display(), False);
    }
    // A click on the title bar Qt draws, or on the window itself where it has none.
    void Activate(const Toplevel& window) override {
        const Area surface = View(window);
        Click(surface.y < window.client.y ? Point{surface.x + 40, surface.y + QtFrame::titleBar / 2}
                                          : Point{window.client.x + 1, window.client.y + 1});
    }
    // XTest's keycodes are the evdev codes plus 8, as in X servers on Linux.
    void KeyDown(int evdevCode) override { Key(evdevCode, true); }
    void KeyUp(int evdevCode) override { Key(evdevCode, false); }
    // The back end takes its keymap from the X server's, and follows it when it changes.
    void SetKeyboardLayout(const std::string& layout) override {
        Process setxkbmap({{"setxkbmap", "-display", m_server.DisplayName(), layout},
                           {},
                           m_runtimeDir.Path() / "setxkbmap.log"});
        if (setxkbmap.WaitForExit(20000) != 0 || !setxkbmap.Log().empty())
            throw std::runtime_error("setxkbmap " + layout + ": " + setxkbmap.Log());
    }

    Shot Screenshot() override { return m_x.Grab(0, 0, OutputWidth, OutputHeight); }

    // weston's desktop shell binds these to Super+Shift+M and Super+Shift+F, for the window
    // with the keyboard.
    void Maximize(const Toplevel& window) override { ShellBinding(window, KEY_M); }
    void Fullscreen(const Toplevel& window) override { ShellBinding(window, KEY_F); }
    // The close box of the frame Qt draws (weston 10 offers no server-side decorations).
    void Close(const Toplevel& window) override {
        const Area surface = View(window);
        Click({surface.x + surface.width - QtFrame::closeBoxFromRight, surface.y + QtFrame::titleBar / 2});
    }

    // weston's own log of its clients' requests (weston-debug's "proto" stream), which the
    // compositor writes: the clients' memory and CPU are not touched.
    std::unique_ptr<ClientRequestLog> LogClientRequests() override {
        return std::make_unique<ProtoStream>(ClientEnvironment());
    }

private:
    class ProtoStream : public ClientRequestLog {
    public:
        explicit ProtoStream(const Environment& client) {
            m_debug = std::make_unique<Process>(Launch{{"weston-debug", "-o", File().string(), "proto"}, client});
            // The stream starts with weston-debug's own requests once it is bound.
            if (!WaitUntil([&] { return fs::exists(File()) && fs::file_size(File()) > 0; }, 5000))
                throw std::runtime_error("weston's protocol log (weston-debug proto) did not start: is weston-debug "
                                         "installed (package weston)?");
        }
        ~ProtoStream() override { m_debug.reset(); }
        fs::path File() const override { return m_dir.Path() / "proto"; }

    private:
        ScratchDirectory m_dir{"weston-proto"};
        std::unique_ptr<Process> m_debug;
    };

    void MovePointer(Point at) {
        XTestFakeMotionEvent(m_x.display(), -1, at.x, OutsideY, CurrentTime);
        XTestFakeMotionEvent(m_x.display(), -1, at.x, at.y, CurrentTime);
        XSync(m_x.display(), False);
    }
    void Key(int evdevCode, bool down) {
        XTestFakeKeyEvent(m_x.display(), static_cast<unsigned>(evdevCode + 8), down, CurrentTime);
        XSync(m_x.display(), False);
    }
    void ShellBinding(const Toplevel& window, int key) {
        Activate(window);
        KeyDown(KEY_LEFTMETA);
        KeyDown(KEY_LEFTSHIFT);
        TapKey(key);
        KeyUp(KEY_LEFTSHIFT);
        KeyUp(KEY_LEFTMETA);
    }
    // The whole surface of a window, its frame included, as last read.
    Area View(const Toplevel& window) {
        if (!m_views.count(window.id))
            Toplevels();
        const auto found = m_views.find(window.id);
        return found != m_views.end() ? found->second : window.client;
    }

    std::string SceneGraph() const {
        return CommandOutput("XDG_RUNTIME_DIR='" + m_runtimeDir.Path().string() + "' WAYLAND_DISPLAY=" + m_socket +
                                 " weston-debug scene-graph 2>/dev/null",
                             5000);
    }

    // Ended in the reverse order: weston, its directory, the X connection, the X server.
    XvfbServer m_server;
    XSession m_x;
    ScratchDirectory m_runtimeDir{"weston"};
    std::unique_ptr<Process> m_weston;
    std::string m_socket;
    std::map<std::string, Area> m_views;
};

} // namespace

std::unique_ptr<Desktop> StartWeston() {
    return std::make_unique<WestonDesktop>();
}

} // namespace e2e
