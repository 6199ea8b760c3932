// KDE Plasma's compositor, KWin 5.27 (Debian 12) or 6.3 (Debian 13), with a session bus of its
// own. Input comes through its fake input protocol, as from a real pointer and keyboard; the
// windows and their state from KWin scripts loaded over D-Bus, whose print() lines KWin writes to
// its standard error. KWin 5 runs on a virtual screen and gives the screen's pixels through its
// own screenshot service. KWin 6 gives screenshots only when it composes with OpenGL, which its
// virtual screen does only on a GPU's render node (a machine without one has none): there KWin
// runs in a window on an X server of the test's own, whose pixels the X server gives.
//
// Qt first: the X11 headers (x_session.h, for KWin 6's X server) define Status and Bool.
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include "bus.h"

#include "process.h"
#include "scratch_directory.h"
#include "wayland_round_trip.h"
#include "x_session.h"
#include "desktop.h"

#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {

namespace {

const QString KWinService = QStringLiteral("org.kde.KWin");

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// KWin 6.7 (Debian testing) places a window in fractions of a logical pixel where it centres
// one ("377.3333333333333 311 311.99999999999994 213"): each taken to the nearest pixel.
Area AreaFrom(const std::string& text) {
    double x = 0, y = 0, width = 0, height = 0;
    std::istringstream(text) >> x >> y >> width >> height;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(width)),
            static_cast<int>(std::lround(height))};
}

// A window picked by the id KWin gave it, for a script.
std::string FindWindow(const Toplevel& window) {
    return "const w = windows().find(c => c.internalId.toString() == '" + window.id + "');\n";
}

class KWinDesktop : public Desktop {
public:
    KWinDesktop();
    ~KWinDesktop() override;

    std::string Name() const override { return "KWin"; }
    Environment ClientEnvironment() const override;
    std::string SessionBusAddress() const override { return m_bus->Address(); }
    std::vector<Toplevel> Toplevels() override;
    void Click(Point at) override;
    void Activate(const Toplevel& window) override;
    void KeyDown(int evdevCode) override;
    void KeyUp(int evdevCode) override;
    void SetKeyboardLayout(const std::string& layout) override;
    Shot Screenshot() override;
    void Maximize(const Toplevel& window) override;
    void Fullscreen(const Toplevel& window) override;
    void Close(const Toplevel& window) override;
    bool MaximizesFixedSizeWindows() const override { return false; }

private:
    // Runs a KWin script and returns the lines it printed.
    std::vector<std::string> RunScript(const std::string& body);
    void Flush();

    // KWin's major release, from `kwin_wayland --version`.
    static int Release();

    ScratchDirectory m_scratch{"kwin"};
    // KWin 6's screen, and the test's connection to it.
    std::unique_ptr<XvfbServer> m_screen;
    std::unique_ptr<XSession> m_screenSession;
    const std::filesystem::path m_dir = m_scratch.Path();
    std::string m_socket;
    std::unique_ptr<Bus> m_bus;
    std::unique_ptr<Process> m_kwin;
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    org_kde_kwin_fake_input* m_input = nullptr;
    int m_scripts = 0;
};

KWinDesktop::KWinDesktop() {
    std::filesystem::create_directories(m_dir / "home" / ".config");
    // The game's desktop entry and icons where an installed game has them for KWin, which finds
    // a Wayland window's entry by its app id and draws the entry's icon in the title bar: here
    // the user's own data directory.
    const std::filesystem::path share = m_dir / "home" / ".local" / "share";
    const std::filesystem::path source = PONDRIGO_SOURCE_DIR;
    const std::string entry = std::string(PONDRIGO_APP_ID) + ".desktop";
    std::filesystem::create_directories(share / "applications");
    std::filesystem::copy_file(source / "data" / entry, share / "applications" / entry);
    static const std::regex icon(R"(icon-(\d+)\.png)");
    for (const auto& file : std::filesystem::directory_iterator(source / "windows" / "pictures")) {
        std::smatch size;
        const std::string name = file.path().filename().string();
        if (!std::regex_match(name, size, icon))
            continue;
        const std::filesystem::path apps = share / "icons" / "hicolor" / (size[1].str() + "x" + size[1].str()) / "apps";
        std::filesystem::create_directories(apps);
        std::filesystem::copy_file(file.path(), apps / (std::string(PONDRIGO_APP_ID) + ".png"));
    }
    m_socket = "pondrigo-kwin";
    // The packaged binary carries a file capability that a container refuses to grant ("Operation
    // not permitted"); a copy has none and runs the same.
    const std::filesystem::path kwin = m_dir / "kwin_wayland";
    std::filesystem::copy_file(KWIN_WAYLAND, kwin);
    m_bus = std::make_unique<Bus>("session");
    const Environment environment = {
        {"XDG_RUNTIME_DIR", m_dir.string()},
        {"HOME", (m_dir / "home").string()},
        {"XDG_CONFIG_HOME", (m_dir / "home" / ".config").string()},
        {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        // Fake input and screenshots for any client: the test is one.
        {"KWIN_WAYLAND_NO_PERMISSION_CHECKS", "1"},
        {"KWIN_SCREENSHOT_NO_PERMISSION_CHECKS", "1"},
        {"QT_QPA_PLATFORM", std::nullopt},
    };
    std::vector<std::string> command{kwin.string(), "--width", "1024", "--height", "768", "--no-lockscreen",
                                     "--no-global-shortcuts", "--socket", m_socket};
    Environment kwinEnvironment = environment;
    if (Release() >= 6) {
        m_screen = std::make_unique<XvfbServer>("1024x768");
        m_screenSession = std::make_unique<XSession>(m_screen->DisplayName());
        command.insert(command.begin() + 1, {"--x11-display", m_screen->DisplayName()});
    } else {
        command.insert(command.begin() + 1, "--virtual");
    }
    m_kwin = std::make_unique<Process>(Launch{command, kwinEnvironment, m_dir / "kwin.log"});
    if (!m_bus->WaitForName(KWinService, 20000))
        throw std::runtime_error("KWin did not start:\n" + m_kwin->Log());

    m_display = wl_display_connect((m_dir / m_socket).c_str());
    if (!m_display)
        throw std::runtime_error("cannot connect to KWin's Wayland socket");
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &RegistryListener, &m_input);
    Flush();
    if (!m_input)
        throw std::runtime_error("KWin offers no fake input");
    org_kde_kwin_fake_input_authenticate(m_input, "pondrigo tests", "plays the game as a player");
    Flush();
}

KWinDesktop::~KWinDesktop() {
    if (m_input)
        org_kde_kwin_fake_input_destroy(m_input);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
    m_kwin.reset();
    m_bus.reset();
}

Environment KWinDesktop::ClientEnvironment() const {
    return {{"QT_QPA_PLATFORM", "wayland"},
            {"WAYLAND_DISPLAY", m_socket},
            {"XDG_RUNTIME_DIR", m_dir.string()},
            {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
            {"DISPLAY", std::nullopt}};
}

void KWinDesktop::Flush() {
    // A round trip: KWin has taken every request before the test looks at the screen.
    RoundTripOrThrow(m_display, "KWin");
}

std::vector<std::string> KWinDesktop::RunScript(const std::string& body) {
    const int number = ++m_scripts;
    const std::string name = "pondrigo" + std::to_string(number);
    const std::string begin = "js: " + name + " begin\n", end = "js: " + name + " end\n";
    const std::filesystem::path file = m_dir / (name + ".js");
    // KWin 5 (Debian 12) lists a workspace's windows as its clients, KWin 6 (Debian 13) as its
    // windows: the scripts ask through these two.
    const char* const bothKWins = R"(
        const windows = () => workspace.windowList ? workspace.windowList() : workspace.clientList();
        const activate = w => { if ('activeWindow' in workspace) workspace.activeWindow = w; else workspace.activeClient = w; };
    )";
    std::ofstream(file) << bothKWins << "print('" << name << " begin');\n" << body << "\nprint('" << name << " end');\n";
    QDBusConnection bus = m_bus->Connection();
    QDBusMessage load = QDBusMessage::createMethodCall(KWinService, "/Scripting", "org.kde.kwin.Scripting",
                                                       "loadScript");
    load << QString::fromStdString(file.string()) << QString::fromStdString(name);
    const QDBusReply<int> loaded = bus.call(load);
    if (!loaded.isValid() || loaded.value() < 0)
        throw std::runtime_error("KWin did not load a script: " + loaded.error().message().toStdString());
    bus.call(QDBusMessage::createMethodCall(KWinService, "/Scripting", "org.kde.kwin.Scripting", "start"));
    std::string log;
    const bool ran = WaitUntil(
        [&] {
            log = m_kwin->Log();
            return log.find(end) != std::string::npos;
        },
        10000);
    QDBusMessage unload = QDBusMessage::createMethodCall(KWinService, "/Scripting", "org.kde.kwin.Scripting",
                                                         "unloadScript");
    unload << QString::fromStdString(name);
    bus.call(unload);
    std::filesystem::remove(file);
    if (!ran)
        throw std::runtime_error("a KWin script did not finish:\n" + body);
    std::vector<std::string> lines;
    std::istringstream in(log.substr(log.find(begin) + begin.size(), log.find(end) - log.find(begin) - begin.size()));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("js: ", 0) == 0)
            lines.push_back(line.substr(4));
    return lines;
}

std::vector<Toplevel> KWinDesktop::Toplevels() {
    const auto lines = RunScript(R"(
        for (const c of windows()) {
            const f = c.frameGeometry, b = c.bufferGeometry;
            print(['window', c.internalId, c.caption, [f.x, f.y, f.width, f.height].join(' '),
                   [b.x, b.y, b.width, b.height].join(' '), c.fullScreen].join('\t'));
        })");
    std::vector<Toplevel> windows;
    for (const std::string& line : lines) {
        const auto f = Fields(line);
        if (f.size() != 6 || f[0] != "window")
            continue;
        windows.push_back({f[1], f[2], AreaFrom(f[4])});
    }
    return windows;
}

void KWinDesktop::Click(Point at) {
    org_kde_kwin_fake_input_pointer_motion_absolute(m_input, wl_fixed_from_int(at.x), wl_fixed_from_int(at.y));
    Flush();
    org_kde_kwin_fake_input_button(m_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    Flush();
    org_kde_kwin_fake_input_button(m_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    Flush();
}

void KWinDesktop::KeyDown(int evdevCode) {
    org_kde_kwin_fake_input_keyboard_key(m_input, static_cast<uint32_t>(evdevCode), WL_KEYBOARD_KEY_STATE_PRESSED);
    Flush();
}

void KWinDesktop::KeyUp(int evdevCode) {
    org_kde_kwin_fake_input_keyboard_key(m_input, static_cast<uint32_t>(evdevCode), WL_KEYBOARD_KEY_STATE_RELEASED);
    Flush();
}

void KWinDesktop::Activate(const Toplevel& window) { RunScript(FindWindow(window) + "if (w) activate(w);"); }

int KWinDesktop::Release() {
    static const int release = MajorRelease(KWIN_WAYLAND);
    return release;
}

Shot KWinDesktop::Screenshot() {
    if (m_screenSession) {
        // KWin's window fills the X screen from its top left corner.
        return m_screenSession->Grab(0, 0, 1024, 768);
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    QDBusReply<QVariantMap> reply;
    {
        // The message holds a copy of the pipe's end: the pipe ends only once it is gone too.
        QDBusMessage capture = QDBusMessage::createMethodCall(KWinService, "/org/kde/KWin/ScreenShot2",
                                                              "org.kde.KWin.ScreenShot2", "CaptureWorkspace");
        capture << QVariantMap{{"native-resolution", true}, {"include-cursor", false}}
                << QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]));
        close(fds[1]);
        reply = m_bus->Connection().call(capture);
    }
    // KWin writes the pixels from a thread of its own after its answer; the pipe ends with them.
    std::vector<char> bytes;
    if (reply.isValid()) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (bool ended = false; !ended;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            pollfd fd{fds[0], POLLIN, 0};
            const int ready = left <= 0 ? 0 : poll(&fd, 1, static_cast<int>(left));
            if (ready < 0)
                continue;
            if (ready == 0) {
                close(fds[0]);
                throw std::runtime_error("KWin's screenshot pipe did not end within 10 s (" +
                                         std::to_string(bytes.size()) + " bytes came); KWin's log:\n" + m_kwin->Log());
            }
            char buffer[65536];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n > 0)
                bytes.insert(bytes.end(), buffer, buffer + n);
            ended = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
        }
    }
    close(fds[0]);
    if (!reply.isValid())
        throw std::runtime_error("KWin took no screenshot: " + reply.error().message().toStdString() + "\nKWin's log:\n" +
                                 m_kwin->Log());
    const QVariantMap info = reply.value();
    Shot shot;
    shot.width = info.value("width").toInt();
    shot.height = info.value("height").toInt();
    const int stride = info.value("stride").toInt();
    if (shot.width <= 0 || static_cast<std::size_t>(stride) * shot.height > bytes.size())
        throw std::runtime_error("KWin's screenshot is short");
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    // 32-bit pixels in the machine's order, 0xAARRGGBB (a QImage of format RGB32 or ARGB32).
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, bytes.data() + static_cast<std::size_t>(y) * stride + x * 4, 4);
            shot.pixels[static_cast<std::size_t>(y) * shot.width + x] = pixel & 0xffffff;
        }
    return shot;
}

void KWinDesktop::SetKeyboardLayout(const std::string& layout) {
    // As Plasma's keyboard settings do: the file, then the signal that has KWin read it again.
    // The layout comes first, so in use, and US English second: KWin answers about layouts on
    // D-Bus only when there are two or more.
    std::ofstream(m_dir / "home" / ".config" / "kxkbrc")
        << "[Layout]\nLayoutList=" << layout << ",us\nUse=true\n";
    QDBusConnection bus = m_bus->Connection();
    bus.send(QDBusMessage::createSignal("/Layouts", "org.kde.keyboard", "reloadConfig"));
    const bool taken = WaitUntil(
        [&] {
            const QDBusReply<uint> inUse = bus.call(
                QDBusMessage::createMethodCall(KWinService, "/Layouts", "org.kde.KeyboardLayouts", "getLayout"));
            const QDBusMessage list = bus.call(
                QDBusMessage::createMethodCall(KWinService, "/Layouts", "org.kde.KeyboardLayouts", "getLayoutsList"));
            if (!inUse.isValid() || list.type() != QDBusMessage::ReplyMessage || list.arguments().isEmpty())
                return false;
            // An array of (short name, variant, long name).
            const QDBusArgument layouts = list.arguments().first().value<QDBusArgument>();
            QStringList names;
            layouts.beginArray();
            while (!layouts.atEnd()) {
                QString shortName, variant, longName;
                layouts.beginStructure();
                layouts >> shortName >> variant >> longName;
                layouts.endStructure();
                names << shortName;
            }
            layouts.endArray();
            return static_cast<int>(inUse.value()) < names.size() &&
                   names[static_cast<int>(inUse.value())] == QString::fromStdString(layout);
        },
        5000);
    if (!taken)
        throw std::runtime_error("KWin did not take the keyboard layout " + layout);
}

void KWinDesktop::Close(const Toplevel& window) { RunScript(FindWindow(window) + "if (w) w.closeWindow();"); }

void KWinDesktop::Maximize(const Toplevel& window) {
    RunScript(FindWindow(window) + "if (w) w.setMaximize(true, true);");
}

void KWinDesktop::Fullscreen(const Toplevel& window) {
    RunScript(FindWindow(window) + "if (w) w.fullScreen = true;");
}

} // namespace

std::unique_ptr<Desktop> StartKWin() { return std::make_unique<KWinDesktop>(); }

} // namespace e2e
