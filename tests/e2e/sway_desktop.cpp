// sway 1.7 on wlroots' headless back end, with software rendering and no input devices: input
// comes from the test's own virtual pointer and keyboard. sway will not run as root, so it runs
// as nobody in a directory of its own; the clients, root, reach its socket by its path.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "desktop.h"
#include "process.h"
#include "scratch_directory.h"
#include "virtual_input.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr int ScreenWidth = 1024, ScreenHeight = 768;
constexpr uid_t Nobody = 65534;

// sway's window events as they come (swaymsg, subscribed), read without blocking: sway maps a
// window when its first frame is committed, and says so at once.
class WindowEvents : public MapWatch {
public:
    explicit WindowEvents(const std::string& swaymsg) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        m_fd = fds[0];
        // The events are read the moment they come, not from a log file polled.
        const std::string command =
            "exec " + swaymsg + " -r -m -t subscribe '[\"window\", \"tick\"]' 2>&1 >&" + std::to_string(fds[1]);
        m_swaymsg = std::make_unique<Process>(Launch{{"sh", "-c", command}, {}, {}, {}, fds[1]});
        close(fds[1]);
        // Subscribed once sway has sent the tick event it sends every new subscriber.
        if (!ReadUntil([](const std::string& text) { return text.find("\"first\": true") != std::string::npos; },
                       5000))
            throw std::runtime_error("swaymsg did not subscribe to sway's window events");
        m_text.clear();
    }
    ~WindowEvents() override {
        m_swaymsg.reset();
        close(m_fd);
    }
    bool WaitForNewWindowOf(int pid, int ms) override {
        const std::regex mapped("\"change\": ?\"new\"[^\\n]*\"pid\": ?" + std::to_string(pid) + "\\b");
        return ReadUntil([&](const std::string& text) { return std::regex_search(text, mapped); }, ms);
    }

private:
    template <typename Done>
    bool ReadUntil(Done done, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done(m_text)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return false;
            pollfd fd{m_fd, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[8192];
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            m_text.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    std::unique_ptr<Process> m_swaymsg;
    int m_fd = -1;
    std::string m_text;
};

class SwayDesktop : public Desktop {
public:
    SwayDesktop() {
        const fs::path& dir = m_scratch.Path();
        const CompositorDirectories directories = MakeCompositorDirectories(dir, Nobody);
        m_compositorDir = directories.compositor;
        m_clientDir = directories.client;
        const fs::path config = m_compositorDir / "config";
        // No Xwayland: it would take the first free X display, which the X server tests use.
        std::ofstream(config) << "output HEADLESS-1 resolution " << ScreenWidth << "x" << ScreenHeight << "\n"
                              << "focus_follows_mouse no\n"
                              << "xwayland disable\n";
        if (chown(config.c_str(), Nobody, Nobody) != 0)
            throw std::runtime_error("cannot hand sway's configuration to nobody");

        // The change of user clears the parent-death signal; setpriv sets it again for sway.
        m_sway = std::make_unique<Process>(Launch{
            {"setpriv", "--reuid=" + std::to_string(Nobody), "--regid=" + std::to_string(Nobody), "--clear-groups",
             "--pdeathsig=KILL", "sway", "-c", config.string()},
            {{"DISPLAY", std::nullopt},
             {"WAYLAND_DISPLAY", std::nullopt},
             {"SWAYSOCK", std::nullopt},
             {"HOME", m_compositorDir.string()},
             {"XDG_RUNTIME_DIR", m_compositorDir.string()},
             {"WLR_BACKENDS", "headless"},
             {"WLR_LIBINPUT_NO_DEVICES", "1"},
             {"WLR_RENDERER", "pixman"}},
            dir / "sway.log"});
        m_socket = (m_compositorDir / "wayland-1").string();
        const bool ready = WaitUntil(
            [&] {
                if (!m_sway->Running())
                    return false;
                for (const auto& entry : fs::directory_iterator(m_compositorDir))
                    if (entry.path().filename().string().starts_with("sway-ipc."))
                        m_ipcSocket = entry.path().string();
                return !m_ipcSocket.empty() && fs::exists(m_socket) &&
                       CommandOutput(Swaymsg("-t get_outputs")).find("HEADLESS-1") != std::string::npos;
            },
            20000);
        if (!ready)
            throw std::runtime_error("sway did not start (is it installed? see scripts/install-deps.sh):\n" +
                                     m_sway->Log());
        m_input = std::make_unique<VirtualInput>(m_socket, ScreenWidth, ScreenHeight, "us");
    }

    std::string Name() const override { return "sway"; }

    Environment ClientEnvironment() const override {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", m_socket},
                {"XDG_RUNTIME_DIR", m_clientDir.string()},
                {"DISPLAY", std::nullopt}};
    }

    std::vector<Toplevel> Toplevels() override {
        const std::string reply = CommandOutput(Swaymsg("-t get_tree"));
        QJsonParseError error{};
        const QJsonDocument tree = QJsonDocument::fromJson(QByteArray::fromStdString(reply), &error);
        // swaymsg gives up on a sway that does not answer, and says so instead of a tree.
        if (error.error != QJsonParseError::NoError || !tree.isObject())
            throw std::runtime_error("sway gave no tree of its windows (swaymsg -t get_tree): " + reply.substr(0, 300));
        std::vector<Toplevel> found;
        AddToplevels(tree.object(), found);
        return found;
    }

    void Click(Point at) override { m_input->Click(at); }
    void Activate(const Toplevel& window) override { Command("[con_id=" + window.id + "] focus"); }
    void KeyDown(int evdevCode) override { m_input->Key(evdevCode, true); }
    void KeyUp(int evdevCode) override { m_input->Key(evdevCode, false); }
    // sway 1.7 (Debian 12) gives every keyboard the layout of its input configuration, virtual
    // ones included; sway 1.10 (Debian 13) leaves a virtual keyboard the keymap its client hands
    // it, as a keyboard device's own. Both are told.
    void SetKeyboardLayout(const std::string& layout) override {
        m_input->SetLayout(layout);
        Command("input type:keyboard xkb_layout " + layout);
    }

    Shot Screenshot() override {
        const std::string ppm = CommandOutput("WAYLAND_DISPLAY='" + m_socket + "' XDG_RUNTIME_DIR='" +
                                              m_clientDir.string() + "' grim -t ppm - 2>/dev/null");
        // P6, width, height, 255, one white space, then RGB bytes.
        Shot shot;
        int maxValue = 0, headerEnd = 0;
        if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &shot.width, &shot.height, &maxValue, &headerEnd) != 3 ||
            maxValue != 255 || ppm.size() < static_cast<std::size_t>(headerEnd + 1 + shot.width * shot.height * 3))
            throw std::runtime_error("grim gave no screenshot");
        const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + headerEnd + 1);
        shot.pixels.resize(static_cast<std::size_t>(shot.width * shot.height));
        for (std::size_t i = 0; i < shot.pixels.size(); ++i)
            shot.pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
        return shot;
    }

    // A tiling compositor's maximize: the floating window is tiled over the whole workspace.
    void Maximize(const Toplevel& window) override { Command("[con_id=" + window.id + "] floating disable"); }
    void Fullscreen(const Toplevel& window) override { Command("[con_id=" + window.id + "] fullscreen enable"); }
    void Close(const Toplevel& window) override { Command("[con_id=" + window.id + "] kill"); }

    // A tiling desktop's own: a window floated or tiled, its fullscreen left again, and the
    // window sent to one of two workspaces while either is shown.
    std::vector<std::string> OwnMoves() const override {
        return {"floating toggles", "fullscreen toggles", "workspace moves"};
    }
    void MakeOwnMove(std::size_t move, const Toplevel& window, unsigned draw) override {
        const std::string target = "[con_id=" + window.id + "] ";
        if (move == 0)
            Command(target + "floating toggle");
        else if (move == 1)
            Command(target + "fullscreen toggle");
        else {
            Command(target + "move container to workspace " + std::to_string(1 + draw % 2));
            Command("workspace " + std::to_string(1 + draw / 2 % 2));
        }
    }

    std::unique_ptr<MapWatch> WatchMaps() override {
        return std::make_unique<WindowEvents>("swaymsg -s '" + m_ipcSocket + "'");
    }

private:
    std::string Swaymsg(const std::string& arguments) const {
        return "swaymsg -s '" + m_ipcSocket + "' " + arguments + " 2>&1";
    }
    void Command(const std::string& command) {
        const std::string reply = CommandOutput(Swaymsg("-- \"" + command + "\""));
        if (reply.find("\"success\": true") == std::string::npos && reply.find("\"success\":true") == std::string::npos)
            throw std::runtime_error("sway refused '" + command + "': " + reply);
    }

    static void AddToplevels(const QJsonObject& node, std::vector<Toplevel>& found) {
        if (node.contains("pid") && !node["name"].isNull()) {
            // window_rect is the room sway gives the window (inside its rect); geometry is the
            // size the window itself has taken, which sway centres in that room when smaller.
            const QJsonObject rect = node["rect"].toObject(), room = node["window_rect"].toObject(),
                              own = node["geometry"].toObject();
            const int width = own["width"].toInt(), height = own["height"].toInt();
            found.push_back({std::to_string(node["id"].toInteger()),
                             node["name"].toString().toStdString(),
                             {rect["x"].toInt() + room["x"].toInt() + std::max(0, (room["width"].toInt() - width) / 2),
                              rect["y"].toInt() + room["y"].toInt() + std::max(0, (room["height"].toInt() - height) / 2),
                              width, height}});
        }
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node[children].toArray())
                AddToplevels(child.toObject(), found);
    }

    // Ended in the reverse order: the virtual devices, sway, its directory.
    ScratchDirectory m_scratch{"sway"};
    fs::path m_compositorDir, m_clientDir;
    std::unique_ptr<Process> m_sway;
    std::string m_socket, m_ipcSocket;
    std::unique_ptr<VirtualInput> m_input;
};

} // namespace

std::unique_ptr<Desktop> StartSway() {
    return std::make_unique<SwayDesktop>();
}

} // namespace e2e
