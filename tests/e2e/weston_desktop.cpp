// weston 10 nested in Xvfb through its X11 back end: input goes in through XTest, the screen is
// read back from the X server, and the windows are read from weston's scene graph (its debug
// protocol).
//
// The X11 back end follows the X pointer by relative motion from the last place it saw, and
// takes an absolute place only when the pointer enters its window. Its pointer therefore drifts
// away from the X server's (and stays away: no click lands where it is aimed) unless every
// move enters the window anew: each click leaves weston's window for the strip of the X screen
// below it, then enters at the point aimed at.
#include "wayland_desktop.h"

#include <X11/extensions/XTest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

#include <linux/input-event-codes.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace {

namespace fs = std::filesystem;

// Weston's output fills its X window, at the X screen's top left; the X screen (800 x 600) is
// taller, and the strip below is outside weston.
constexpr int OutputWidth = 800, OutputHeight = 560;
constexpr int OutsideY = 580;

// Qt draws the frame itself here (weston 10 offers no server-side decorations): 3 pixels round
// the window and a 30-pixel title bar with the close box 17 pixels left of its right end.
constexpr int FrameLeft = 3, FrameTop = 30;

class WestonDesktop : public WaylandDesktop {
public:
    WestonDesktop() : m_x(m_server.DisplayName()) {
        char pattern[] = "/tmp/pondrigo-weston-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("cannot make a directory for weston");
        m_runtimeDir = pattern;
        m_socket = "wayland-pondrigo";
        // No panel: its launcher would start a terminal where a click meant for the game lands
        // while a window is being placed anew.
        const std::string config = (m_runtimeDir / "weston.ini").string();
        std::ofstream(config) << "[shell]\npanel-position=none\n";
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            setenv("DISPLAY", m_server.DisplayName().c_str(), 1);
            setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
            const std::string socket = "--socket=" + m_socket;
            const std::string width = "--width=" + std::to_string(OutputWidth);
            const std::string height = "--height=" + std::to_string(OutputHeight);
            const std::string configOption = "--config=" + config;
            execlp("weston", "weston", "--backend=x11-backend.so", "--use-pixman", socket.c_str(), width.c_str(),
                   height.c_str(), "--idle-time=0", "--debug", configOption.c_str(), "--log=/dev/null",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it answers on its debug protocol.
        if (!WaitUntil([&] { return SceneGraph().find("Output") != std::string::npos; }, 20000)) {
            Stop();
            throw std::runtime_error("weston did not start (is it installed? see scripts/install-deps.sh)");
        }
    }
    ~WestonDesktop() override { Stop(); }

    std::string Name() const override { return "weston"; }
    std::string XDisplay() const override { return m_server.DisplayName(); }

    ChildProcess::Environment ClientEnvironment() const override {
        return {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", m_socket}, {"XDG_RUNTIME_DIR", m_runtimeDir}};
    }

    std::vector<Toplevel> Toplevels() override {
        const std::string text = SceneGraph();
        // The opaque region, where weston names one, is the client area: Qt's frame has
        // rounded, see-through corners.
        static const std::regex view(
            R"(surface ID (\d+), top-level window '([^\n]*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n\s*\[(?:opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))?)");
        std::vector<Toplevel> found;
        m_views.clear();
        for (std::sregex_iterator it(text.begin(), text.end(), view), end; it != end; ++it) {
            const auto& m = *it;
            const Area surface{std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]) - std::stoi(m[3]),
                               std::stoi(m[6]) - std::stoi(m[4])};
            Area client = surface;
            if (m[7].matched)
                client = {std::stoi(m[7]), std::stoi(m[8]), std::stoi(m[9]) - std::stoi(m[7]),
                          std::stoi(m[10]) - std::stoi(m[8])};
            found.push_back({m[1], m[2], client});
            m_views[m[1]] = surface;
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
        Click(surface.y < window.client.y ? Point{surface.x + 40, surface.y + FrameTop / 2}
                                          : Point{window.client.x + 1, window.client.y + 1});
    }
    // XTest's keycodes are the evdev codes plus 8, as in X servers on Linux.
    void KeyDown(int evdevCode) override { Key(evdevCode, true); }
    void KeyUp(int evdevCode) override { Key(evdevCode, false); }
    // The back end takes its keymap from the X server's, and follows it when it changes.
    void SetKeyboardLayout(const std::string& layout) override {
        const std::string command = "setxkbmap -display '" + m_server.DisplayName() + "' " + layout + " 2>&1";
        if (const std::string errors = CommandOutput(command); !errors.empty())
            throw std::runtime_error("setxkbmap " + layout + ": " + errors);
    }

    Shot Screenshot() override { return m_x.Grab(0, 0, OutputWidth, OutputHeight); }

    // weston's desktop shell binds these to Super+Shift+M and Super+Shift+F, for the window
    // with the keyboard.
    void Maximize(const Toplevel& window) override { ShellBinding(window, KEY_M); }
    void Fullscreen(const Toplevel& window) override { ShellBinding(window, KEY_F); }
    // The close box of the frame Qt draws.
    void Close(const Toplevel& window) override {
        const Area surface = View(window);
        Click({surface.x + surface.width - 17, surface.y + FrameTop / 2});
    }

private:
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
        return CommandOutput("XDG_RUNTIME_DIR='" + m_runtimeDir.string() + "' WAYLAND_DISPLAY=" + m_socket +
                             " timeout 5 weston-debug scene-graph 2>/dev/null");
    }

    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        std::error_code ignored;
        fs::remove_all(m_runtimeDir, ignored);
    }

    XvfbServer m_server;
    XSession m_x;
    int m_pid = -1;
    fs::path m_runtimeDir;
    std::string m_socket;
    std::map<std::string, Area> m_views;
};

} // namespace

std::unique_ptr<WaylandDesktop> StartWeston() {
    return std::make_unique<WestonDesktop>();
}

} // namespace e2e
