// GNOME's compositor, mutter 43 (Debian 12) or 48 (Debian 13), headless on a virtual monitor of its own, with a session bus, a
// stand-in system bus and PipeWire of its own. Input comes through its remote desktop service
// (as from a real pointer and keyboard), the screen's pixels through its screen cast and
// PipeWire, its windows from its own log.
//
// Why this file is the longest rig, and why all of it stays here: plain mutter (no GNOME Shell
// over it) gives a client no list of its windows, neither over D-Bus nor through a debug
// protocol, so the windows are read from what mutter logs (MUTTER_DEBUG) and from its own
// protocol log, in the two forms mutter 43 and mutter 48 write them; and it hands the pointer to
// the surface under it a moment after a motion, at times from where the pointer was before, so a
// click moves the pointer until the game has been told it is on the point. No other desktop
// needs either, so none of it goes in the shared steps.
#include <QDBusConnection>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QThread>

#include "bus.h"

#include "process.h"
#include "gnome_session.h"
#include "qt_frame.h"
#include "locale_stand_in.h"
#include "scratch_directory.h"
#include "wayland_debug_line.h"
#include "desktop.h"

#include <linux/input-event-codes.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

namespace {

const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString ScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");

// Polls with the test's own Qt events handled: answers to the test's D-Bus signals come that way.
bool WaitWithEvents(const std::function<bool()>& done, int ms) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return done();
        },
        ms);
}

class StreamWatcher : public QObject {
    Q_OBJECT
public:
    unsigned node = 0;
public slots:
    void Added(uint id) { node = id; }
};

// The stand-in service on a thread of its own, registered on the test's system bus.
class LocaleStandIn {
public:
    explicit LocaleStandIn(QDBusConnection bus) : m_bus(bus) {
        m_service.moveToThread(&m_thread);
        m_thread.start();
        if (!m_bus.registerObject("/org/freedesktop/locale1", &m_service, QDBusConnection::ExportAllProperties) ||
            !m_bus.registerService("org.freedesktop.locale1"))
            throw std::runtime_error("the locale stand-in could not take its name");
    }
    ~LocaleStandIn() {
        m_bus.unregisterObject("/org/freedesktop/locale1");
        m_thread.quit();
        m_thread.wait();
    }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    LocaleService m_service;
};

// mutter, on what its log and the game's protocol say. mutter 43's log names windows only by
// number ("W3"), mutter 48's by number and title ("W3 (Pondrigo)"); the protocol log
// (libwayland's, of mutter's side: WAYLAND_DEBUG=server) names the windows in the order they
// were made, with their titles, and shows where the pointer meets the game.
class MutterDesktop : public Desktop, public GnomeSession {
public:
    // With XWayland, as a GNOME session has it, or Wayland's clients alone.
    explicit MutterDesktop(bool xwayland);
    ~MutterDesktop() override;

    Environment SessionEnvironment() const override;
    std::string XWaylandDisplay() const override { return m_xDisplay; }
    std::string XWaylandAuthority() const override { return m_xAuthority; }

    std::string Name() const override { return "mutter"; }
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
    bool FullscreensFixedSizeWindows() const override { return false; }

private:
    QDBusMessage Session(const QString& method, const QVariantList& arguments);
    void Key(int evdevCode, bool down);
    // Presses the keys in order and releases them in reverse, as a player does a shortcut, and
    // waits for mutter to have run the binding `action`.
    void Shortcut(const std::vector<int>& keys, const std::string& action);
    // Reads what mutter has logged since the last look.
    void ReadLog();

    ScratchDirectory m_scratch{"mutter"};
    const std::filesystem::path m_dir = m_scratch.Path();
    std::string m_socket;
    std::string m_xDisplay, m_xAuthority;
    std::unique_ptr<Bus> m_bus, m_systemBus;
    std::unique_ptr<LocaleStandIn> m_locale;
    std::unique_ptr<Process> m_pipewire, m_wireplumber, m_mutter, m_viewer;
    QString m_session, m_stream;
    unsigned m_node = 0;
    std::string m_group = "us";

    // What the logs have said so far.
    struct Seen {
        Area frame;
        int requestedWidth = 0, requestedHeight = 0;
        // Shown once mutter has placed it: "placed: 1" as it shows it, or a place worked out
        // after it began to show it (mutter 48 writes no second line for a window whose modal
        // box takes the focus as it maps).
        bool showing = false, shown = false, gone = false;
        std::string title; // as mutter 48 writes it; mutter 43 writes none
    };
    std::map<int, Seen> m_seen;     // by mutter's number
    std::vector<std::string> m_titles; // by the order the game made its windows
    std::map<std::string, std::size_t> m_toplevelObjects;
    std::optional<std::pair<double, double>> m_pointer; // where the game last saw the pointer
    std::vector<std::string> m_handlersRun;
    std::size_t m_logRead = 0;
    int m_constraining = -1;
};

MutterDesktop::MutterDesktop(bool xwayland) {
    std::filesystem::create_directories(m_dir / "config" / "glib-2.0" / "settings");
    m_socket = "pondrigo-mutter";
    // GNOME's settings from a file instead of dconf: the shortcut to fullscreen a window, which
    // has no key of its own by default; the title bar's buttons as Ubuntu's GNOME has them, so
    // that a window that can be maximized shows a maximize button on mutter's own frames.
    std::ofstream(m_dir / "config" / "glib-2.0" / "settings" / "keyfile")
        << "[org/gnome/desktop/wm/keybindings]\ntoggle-fullscreen=['<Super>f']\n"
        << "[org/gnome/desktop/wm/preferences]\nbutton-layout='appmenu:minimize,maximize,close'\n";
    // XWayland, as in a GNOME session: mutter refuses to start it unless X's socket directory is
    // writable by all, as every system makes it (systemd's tmpfiles: 1777), but a directory
    // left by another X server may not be, and where there is none (a fresh /tmp, as in a
    // container) mutter 48 makes one through the umask, and then refuses it.
    struct stat sockets {};
    if (xwayland && stat("/tmp/.X11-unix", &sockets) != 0)
        mkdir("/tmp/.X11-unix", 01777);
    if (xwayland && stat("/tmp/.X11-unix", &sockets) == 0 && sockets.st_uid == 0 && (sockets.st_mode & 07777) != 01777)
        chmod("/tmp/.X11-unix", 01777);
    m_bus = std::make_unique<Bus>("session");
    m_systemBus = std::make_unique<Bus>("system");
    m_locale = std::make_unique<LocaleStandIn>(m_systemBus->Connection());

    const Environment environment = {
        {"XDG_RUNTIME_DIR", m_dir.string()},
        {"HOME", m_dir.string()},
        {"XDG_CONFIG_HOME", (m_dir / "config").string()},
        {"GSETTINGS_BACKEND", "keyfile"},
        {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
        {"DBUS_SYSTEM_BUS_ADDRESS", m_systemBus->Address()},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"MUTTER_VERBOSE", "1"},
        {"MUTTER_DEBUG", "focus,geometry,window-ops,keybindings"},
        {"WAYLAND_DEBUG", "server"},
    };
    m_pipewire = std::make_unique<Process>(Launch{std::vector<std::string>{"pipewire"}, environment,
                                                     m_dir / "pipewire.log"});
    if (!WaitUntil([&] { return std::filesystem::exists(m_dir / "pipewire-0"); }, 10000))
        throw std::runtime_error("PipeWire did not start:\n" + m_pipewire->Log());
    m_wireplumber = std::make_unique<Process>(Launch{std::vector<std::string>{"wireplumber"}, environment,
                                                        m_dir / "wireplumber.log"});
    std::vector<std::string> command{
        "mutter", "--headless", "--wayland", "--virtual-monitor", "1024x768", "--wayland-display=" + m_socket};
    if (!xwayland)
        command.push_back("--no-x11");
    m_mutter = std::make_unique<Process>(Launch{command, environment, m_dir / "mutter.log"});
    if (!m_bus->WaitForName(RemoteDesktop, 20000) || !m_bus->WaitForName(ScreenCast, 20000))
        throw std::runtime_error("mutter did not start:\n" + m_mutter->Log());
    // XWayland's display, as mutter names it, and the authority file it wrote for it.
    static const std::regex xDisplay(R"(Using public X11 display (:\d+))");
    const auto xReady = [&] {
        std::smatch m;
        const std::string log = m_mutter->Log();
        if (!std::regex_search(log, m, xDisplay))
            return false;
        m_xDisplay = m[1];
        for (const auto& file : std::filesystem::directory_iterator(m_dir))
            if (file.path().filename().string().rfind(".mutter-Xwaylandauth.", 0) == 0)
                m_xAuthority = file.path().string();
        return !m_xAuthority.empty();
    };
    if (xwayland && !WaitUntil(xReady, 20000))
        throw std::runtime_error("mutter started no XWayland:\n" + m_mutter->Log());

    // A remote desktop session, and a screen cast of the monitor that belongs to it.
    QDBusConnection bus = m_bus->Connection();
    const QDBusReply<QDBusObjectPath> session = bus.call(QDBusMessage::createMethodCall(
        RemoteDesktop, "/org/gnome/Mutter/RemoteDesktop", RemoteDesktop, "CreateSession"));
    if (!session.isValid())
        throw std::runtime_error("no remote desktop session: " + session.error().message().toStdString());
    m_session = session.value().path();
    const QDBusMessage id = bus.call(QDBusMessage::createMethodCall(
        RemoteDesktop, m_session, "org.freedesktop.DBus.Properties", "Get")
                                     << RemoteDesktop + ".Session" << QStringLiteral("SessionId"));
    const QString sessionId = id.arguments().value(0).value<QDBusVariant>().variant().toString();
    QDBusMessage castCall =
        QDBusMessage::createMethodCall(ScreenCast, "/org/gnome/Mutter/ScreenCast", ScreenCast, "CreateSession");
    castCall << QVariantMap{{"remote-desktop-session-id", sessionId}};
    const QDBusReply<QDBusObjectPath> cast = bus.call(castCall);
    if (!cast.isValid())
        throw std::runtime_error("no screen cast session: " + cast.error().message().toStdString());
    QDBusMessage record =
        QDBusMessage::createMethodCall(ScreenCast, cast.value().path(), ScreenCast + ".Session", "RecordMonitor");
    record << QString() << QVariantMap{{"cursor-mode", 0u}};
    const QDBusReply<QDBusObjectPath> stream = bus.call(record);
    if (!stream.isValid())
        throw std::runtime_error("no screen cast stream: " + stream.error().message().toStdString());
    m_stream = stream.value().path();
    // The stream's PipeWire node is named in a signal once the session starts.
    StreamWatcher watcher;
    bus.connect(ScreenCast, m_stream, ScreenCast + ".Stream", "PipeWireStreamAdded", &watcher, SLOT(Added(uint)));
    Session("Start", {});
    if (!WaitWithEvents([&] { return watcher.node != 0; }, 10000))
        throw std::runtime_error("mutter's screen cast gave no PipeWire stream:\n" + m_mutter->Log());
    m_node = watcher.node;
    // A viewer stays on the stream for the desktop's life, as a screen recorder would, and one
    // frame is taken: mutter places absolute pointer motion on the stream's frames. It makes the
    // session's pointer and keyboard when they are first used, and drops the first key: both
    // are used once before any game starts.
    m_viewer = std::make_unique<Process>(Launch{
        std::vector<std::string>{GST_LAUNCH, "-q", "pipewiresrc", "path=" + std::to_string(m_node), "!", "fakesink"},
        Environment{{"XDG_RUNTIME_DIR", m_dir.string()}}, m_dir / "viewer.log"});
    Screenshot();
    Session("NotifyPointerMotionAbsolute", {m_stream, 1023.0, 767.0});
    KeyDown(KEY_LEFTSHIFT);
    KeyUp(KEY_LEFTSHIFT);
}

MutterDesktop::~MutterDesktop() {
    m_viewer.reset();
    m_mutter.reset();
    m_wireplumber.reset();
    m_pipewire.reset();
    m_locale.reset();
    m_systemBus.reset();
    m_bus.reset();
}

QDBusMessage MutterDesktop::Session(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(RemoteDesktop, m_session, RemoteDesktop + ".Session", method);
    call.setArguments(arguments);
    // Every key and click is such a call: a mutter that does not answer one would hold each of
    // them for D-Bus's time, silently, so the first unanswered one ends the step.
    constexpr int AnswerMs = 10000;
    const QDBusMessage reply = m_bus->Connection().call(call, QDBus::Block, AnswerMs);
    if (reply.type() == QDBusMessage::ErrorMessage &&
        (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
         reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")))
        throw std::runtime_error("mutter did not answer its remote desktop's " + method.toStdString() + " within " +
                                 std::to_string(AnswerMs) + " ms");
    return reply;
}

Environment MutterDesktop::ClientEnvironment() const {
    return {{"QT_QPA_PLATFORM", "wayland"},
            {"WAYLAND_DISPLAY", m_socket},
            {"XDG_RUNTIME_DIR", m_dir.string()},
            {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
            {"DBUS_SYSTEM_BUS_ADDRESS", m_systemBus->Address()},
            {"DISPLAY", std::nullopt}};
}

Environment MutterDesktop::SessionEnvironment() const {
    return {{"QT_QPA_PLATFORM", std::nullopt},
            {"XDG_CURRENT_DESKTOP", "GNOME"},
            {"XDG_SESSION_TYPE", "wayland"},
            {"WAYLAND_DISPLAY", m_socket},
            {"DISPLAY", m_xDisplay},
            {"XAUTHORITY", m_xAuthority},
            {"XDG_RUNTIME_DIR", m_dir.string()},
            {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
            {"DBUS_SYSTEM_BUS_ADDRESS", m_systemBus->Address()}};
}

void MutterDesktop::ReadLog() {
    const std::string log = m_mutter->Log();
    const std::size_t end = log.rfind('\n');
    if (end == std::string::npos || end + 1 <= m_logRead)
        return;
    std::istringstream lines(log.substr(m_logRead, end + 1 - m_logRead));
    m_logRead = end + 1;
    static const std::regex constraining(
        R"(GEOMETRY: Constraining W(\d+)(?: \((.*)\))? in \w+ from [-\d]+,[-\d]+ \d+x\d+ to [-\d]+,[-\d]+ (\d+)x(\d+))");
    // mutter 43 (Debian 12) writes a frame as "x,y +w,h", mutter 48 (Debian 13) as "x,y wxh", and
    // names a window by its title too ("W3 (Pondrigo)").
    static const std::regex placed(R"(info->current is (-?\d+),(-?\d+) \+?(\d+)[,x](\d+) after constrain_partially_onscreen)");
    static const std::regex shown(R"(WINDOW_STATE: Showing window W(\d+)(?: \(.*\))?, .*placed: (\d))");
    static const std::regex gone(R"(Unmanaging W(\d+))");
    static const std::regex handler(R"(KEYBINDINGS: Running handler for (\S+))");
    static const std::regex made(R"(\] xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
    static const std::regex titled(R"re(\] xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
    static const std::regex pointer(
        R"(-> wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), (-?[\d.]+), (-?[\d.]+)\))");
    std::smatch m;
    for (std::string read; std::getline(lines, read);) {
        const std::string line = InOneForm(read);
        if (line.find("wl_pointer@") != std::string::npos) {
            if (std::regex_search(line, m, pointer))
                m_pointer = {std::stod(m[1]), std::stod(m[2])};
        } else if (line.find("xdg_") != std::string::npos) {
            if (std::regex_search(line, m, made)) {
                m_toplevelObjects[m[1]] = m_titles.size();
                m_titles.emplace_back();
            } else if (std::regex_search(line, m, titled) && m_toplevelObjects.count(m[1])) {
                m_titles[m_toplevelObjects[m[1]]] = m[2];
            }
        } else if (std::regex_search(line, m, constraining)) {
            m_constraining = std::stoi(m[1]);
            m_seen[m_constraining].requestedWidth = std::stoi(m[3]);
            m_seen[m_constraining].requestedHeight = std::stoi(m[4]);
            if (m[2].matched)
                m_seen[m_constraining].title = m[2];
        } else if (m_constraining >= 0 && std::regex_search(line, m, placed)) {
            Seen& seen = m_seen[m_constraining];
            seen.frame = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
            seen.shown = seen.shown || seen.showing;
        } else if (std::regex_search(line, m, shown)) {
            Seen& seen = m_seen[std::stoi(m[1])];
            seen.showing = true;
            seen.shown = seen.shown || m[2] == "1";
        } else if (std::regex_search(line, m, gone)) {
            m_seen[std::stoi(m[1])].gone = true;
        } else if (std::regex_search(line, m, handler)) {
            m_handlersRun.push_back(m[1]);
        }
    }
}

std::vector<Toplevel> MutterDesktop::Toplevels() {
    ReadLog();
    std::vector<Toplevel> windows;
    for (const auto& [number, seen] : m_seen) {
        // mutter 48 names the window in its log. mutter 43 does not, and its numbers follow the
        // order the toplevels were made in, as long as each program lives to show its window.
        const bool titled = !seen.title.empty() || number < static_cast<int>(m_titles.size());
        if (!seen.shown || seen.gone || !titled)
            continue;
        // Qt draws the frame here, and its window takes it in.
        constexpr int side = QtFrame::border, top = QtFrame::titleBar;
        windows.push_back({"W" + std::to_string(number),
                           seen.title.empty() ? m_titles[static_cast<std::size_t>(number)] : seen.title,
                           {seen.frame.x + side, seen.frame.y + top, seen.requestedWidth - 2 * side,
                            seen.requestedHeight - top - side}});
    }
    return windows;
}

void MutterDesktop::Click(Point at) {
    // mutter gives the pointer to the surface under it a moment after a motion, and at times
    // takes the first motion over a new window from where the pointer was: a button pressed
    // before the game has the pointer where it belongs goes astray. The pointer is moved until
    // mutter has told the game it is on the point (a point of the surface, whose origin is the
    // window's frame).
    const auto onPoint = [&] {
        ReadLog();
        if (!m_pointer)
            return false;
        for (const Toplevel& window : Toplevels())
            if (m_pointer->first == at.x - (window.client.x - QtFrame::border) &&
                m_pointer->second == at.y - (window.client.y - QtFrame::titleBar))
                return true;
        return false;
    };
    const bool there = WaitUntil(
        [&] {
            Session("NotifyPointerMotionAbsolute", {m_stream, double(at.x - 1), double(at.y)});
            Session("NotifyPointerMotionAbsolute", {m_stream, double(at.x), double(at.y)});
            return WaitUntil(onPoint, 300);
        },
        5000);
    if (!there)
        throw std::runtime_error("the pointer did not reach " + std::to_string(at.x) + "," + std::to_string(at.y));
    Session("NotifyPointerButton", {int(BTN_LEFT), true});
    Session("NotifyPointerButton", {int(BTN_LEFT), false});
}

void MutterDesktop::Activate(const Toplevel& window) {
    // A click on the window's own top left corner, where none of the game's windows has a control
    // or a car. Not on the title bar Qt draws: there Qt 6.8 asks mutter to move the window as the
    // button goes down, and mutter 48, which hears of that after the button came up, holds the
    // move, and takes no shortcut, until the pointer moves again.
    Click({window.client.x + 1, window.client.y + 1});
}

void MutterDesktop::Key(int evdevCode, bool down) {
    Session("NotifyKeyboardKeycode", {static_cast<uint>(evdevCode), down});
}
void MutterDesktop::KeyDown(int evdevCode) { Key(evdevCode, true); }
void MutterDesktop::KeyUp(int evdevCode) { Key(evdevCode, false); }

void MutterDesktop::Shortcut(const std::vector<int>& keys, const std::string& action) {
    ReadLog();
    const std::size_t before = m_handlersRun.size();
    for (int key : keys)
        Key(key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        Key(*key, false);
    const bool ran = WaitUntil(
        [&] {
            ReadLog();
            return std::find(m_handlersRun.begin() + static_cast<std::ptrdiff_t>(before), m_handlersRun.end(),
                             action) != m_handlersRun.end();
        },
        5000);
    if (!ran)
        throw std::runtime_error("mutter did not run its " + action + " binding");
}

void MutterDesktop::SetKeyboardLayout(const std::string& layout) {
    // Plain mutter takes its keymap from the system once, at its start: US and Russian, switched
    // with Alt+Shift as such a keyboard is.
    if (layout != "us" && layout != "ru")
        throw std::runtime_error("mutter's keymap here has only the us and ru layouts");
    if (layout == m_group)
        return;
    Key(KEY_LEFTALT, true);
    Key(KEY_LEFTSHIFT, true);
    Key(KEY_LEFTSHIFT, false);
    Key(KEY_LEFTALT, false);
    m_group = layout;
}

Shot MutterDesktop::Screenshot() {
    // One frame of the monitor's stream, as any screen recorder takes it, in 32-bit pixels.
    const std::filesystem::path file = m_dir / "shot.raw";
    std::filesystem::remove(file);
    Process recorder({{GST_LAUNCH, "-q", "pipewiresrc", "path=" + std::to_string(m_node), "num-buffers=1",
                                "!", "videoconvert", "!", "video/x-raw,format=BGRx,width=1024,height=768", "!",
                                "filesink", "location=" + file.string()},
                      {{"XDG_RUNTIME_DIR", m_dir.string()}},
                      m_dir / "recorder.log"});
    if (!recorder.WaitForEnd(10000))
        throw std::runtime_error("no frame came from mutter's screen cast");
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Shot shot;
    shot.width = 1024;
    shot.height = 768;
    if (bytes.size() != static_cast<std::size_t>(shot.width) * shot.height * 4)
        throw std::runtime_error("mutter's screen cast gave a frame of " + std::to_string(bytes.size()) +
                                 " bytes:\n" + recorder.Log());
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
        shot.pixels[i] = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }
    return shot;
}

// GNOME's own shortcuts, on the window given the keyboard first. mutter refuses both for a
// window of fixed size (it is neither maximizable nor fullscreenable there), but runs them.
void MutterDesktop::Maximize(const Toplevel& window) {
    Activate(window);
    Shortcut({KEY_LEFTALT, KEY_F10}, "toggle-maximized");
}

void MutterDesktop::Fullscreen(const Toplevel& window) {
    Activate(window);
    Shortcut({KEY_LEFTMETA, KEY_F}, "toggle-fullscreen");
}

void MutterDesktop::Close(const Toplevel& window) {
    Activate(window);
    Shortcut({KEY_LEFTALT, KEY_F4}, "close");
}

} // namespace

std::unique_ptr<Desktop> StartMutter() {
    return std::make_unique<MutterDesktop>(false);
}
std::unique_ptr<Desktop> StartGnomeSession() {
    return std::make_unique<MutterDesktop>(true);
}

} // namespace e2e

#include "mutter_desktop.moc"
