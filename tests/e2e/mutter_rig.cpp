// Qt first: the X11 headers that the screen's types come with define Status and Bool.
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QThread>

#include "mutter_rig.h"

#include "locale_stand_in.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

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

} // namespace

// The stand-in service on a thread of its own, registered on the test's system bus.
class LocaleStandIn {
public:
    LocaleStandIn(QDBusConnection bus, const QString& layout) : m_bus(bus), m_service(layout) {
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
    int Asked() const { return m_service.Asked(); }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    LocaleService m_service;
};

MutterRig::MutterRig(const std::string& layout) : m_layout(layout) {
    std::filesystem::create_directories(m_dir / "config" / "glib-2.0" / "settings");
    m_socket = "pondrigo-mutter";
    // GNOME's settings from a file instead of dconf: the shortcut to fullscreen a window, which
    // has no key of its own by default.
    std::ofstream(m_dir / "config" / "glib-2.0" / "settings" / "keyfile")
        << "[org/gnome/desktop/wm/keybindings]\ntoggle-fullscreen=['<Super>f']\n"
        << "[org/gnome/desktop/peripherals/mouse]\naccel-profile='flat'\n";
    m_bus = std::make_unique<PrivateBus>(m_dir, "session");
    m_systemBus = std::make_unique<PrivateBus>(m_dir, "system");
    m_locale = std::make_unique<LocaleStandIn>(m_systemBus->Connection(), QString::fromStdString(layout));

    const CompositorProcess::Environment environment = {
        {"XDG_RUNTIME_DIR", m_dir.string()},
        {"HOME", m_dir.string()},
        {"XDG_CONFIG_HOME", (m_dir / "config").string()},
        {"GSETTINGS_BACKEND", "keyfile"},
        {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
        {"DBUS_SYSTEM_BUS_ADDRESS", m_systemBus->Address()},
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
        {"MUTTER_VERBOSE", "1"},
        {"MUTTER_DEBUG", "focus,geometry,window-ops"},
    };
    m_pipewire = std::make_unique<CompositorProcess>(std::vector<std::string>{"pipewire"}, environment,
                                                     m_dir / "pipewire.log");
    if (!WaitUntil([&] { return std::filesystem::exists(m_dir / "pipewire-0"); }, 10000))
        throw std::runtime_error("PipeWire did not start:\n" + m_pipewire->Stderr());
    m_wireplumber = std::make_unique<CompositorProcess>(std::vector<std::string>{"wireplumber"}, environment,
                                                        m_dir / "wireplumber.log");
    m_mutter = std::make_unique<CompositorProcess>(
        std::vector<std::string>{"mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", "1024x768",
                                 "--wayland-display=" + m_socket},
        environment, m_dir / "mutter.log");
    if (!m_bus->WaitForName(RemoteDesktop, 20000) || !m_bus->WaitForName(ScreenCast, 20000))
        throw std::runtime_error("mutter did not start:\n" + m_mutter->Stderr());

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
        throw std::runtime_error("mutter's screen cast gave no PipeWire stream:\n" + m_mutter->Stderr());
    m_node = watcher.node;
    // mutter places the pointer on the stream's frames once a frame has been taken; it makes the
    // session's pointer and keyboard when they are first used, and drops the first key: all this
    // happens once before any game starts.
    m_viewer = std::make_unique<CompositorProcess>(
        std::vector<std::string>{GST_LAUNCH, "-q", "pipewiresrc", "path=" + std::to_string(m_node), "!", "fakesink"},
        CompositorProcess::Environment{{"XDG_RUNTIME_DIR", m_dir.string()}}, m_dir / "viewer.log");
    Screenshot();
    Session("NotifyPointerMotionAbsolute", {m_stream, 1023.0, 767.0});
    Tap(evdev::LeftShift);
}

MutterRig::~MutterRig() {
    m_viewer.reset();
    m_mutter.reset();
    m_wireplumber.reset();
    m_pipewire.reset();
    m_locale.reset();
    m_systemBus.reset();
    m_bus.reset();
}

QDBusMessage MutterRig::Session(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(RemoteDesktop, m_session, RemoteDesktop + ".Session", method);
    call.setArguments(arguments);
    return m_bus->Connection().call(call);
}

GameProcess::Environment MutterRig::ClientEnvironment() const {
    return {{"QT_QPA_PLATFORM", "wayland"},
            {"WAYLAND_DISPLAY", m_socket},
            {"XDG_RUNTIME_DIR", m_dir.string()},
            {"DBUS_SESSION_BUS_ADDRESS", m_bus->Address()},
            {"DBUS_SYSTEM_BUS_ADDRESS", m_systemBus->Address()},
            {"DISPLAY", ""},
            // mutter's log names windows by number only; the game's own protocol log gives their
            // titles, in the order mutter numbers them.
            {"WAYLAND_DEBUG", "client"}};
}

std::vector<DesktopWindow> MutterRig::Windows() {
    // mutter's log, read on from where the last look ended: its windows, as "W<number>".
    const std::string log = m_mutter->Stderr();
    static const std::regex constraining(R"(GEOMETRY: Constraining W(\d+) in \w+ from [-\d]+,[-\d]+ \d+x\d+ to [-\d]+,[-\d]+ (\d+)x(\d+))");
    static const std::regex placed(R"(info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_partially_onscreen)");
    static const std::regex shown(R"(WINDOW_STATE: Showing window W(\d+), .*placed: 1)");
    static const std::regex gone(R"(Unmanaging W(\d+))");
    const std::size_t end = log.rfind('\n');
    if (end != std::string::npos && end + 1 > m_logRead) {
        std::istringstream lines(log.substr(m_logRead, end + 1 - m_logRead));
        m_logRead = end + 1;
        std::smatch m;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, m, constraining)) {
                m_constraining = std::stoi(m[1]);
                m_seen[m_constraining].requestedWidth = std::stoi(m[2]);
                m_seen[m_constraining].requestedHeight = std::stoi(m[3]);
            } else if (m_constraining >= 0 && std::regex_search(line, m, placed)) {
                m_seen[m_constraining].frame = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
            } else if (std::regex_search(line, m, shown)) {
                m_seen[std::stoi(m[1])].shown = true;
            } else if (std::regex_search(line, m, gone)) {
                m_seen[std::stoi(m[1])].gone = true;
            }
        }
    }
    // The game's protocol log: its top-level windows in the order it made them, which is the
    // order mutter numbers them in, and their titles.
    std::vector<std::string> titles;
    {
        std::ifstream in(ClientLog());
        static const std::regex made(R"(get_toplevel\(new id xdg_toplevel@(\d+)\))");
        static const std::regex titled(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
        std::map<std::string, std::size_t> byObject;
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (line.find("xdg_toplevel") == std::string::npos)
                continue;
            if (std::regex_search(line, m, made)) {
                byObject[m[1]] = titles.size();
                titles.emplace_back();
            } else if (std::regex_search(line, m, titled) && byObject.count(m[1])) {
                titles[byObject[m[1]]] = m[2];
            }
        }
    }
    std::vector<DesktopWindow> windows;
    for (const auto& [number, seen] : m_seen) {
        if (!seen.shown || seen.gone || number >= static_cast<int>(titles.size()))
            continue;
        // Qt draws the frame here: its window is 6 pixels wider and 33 taller than the game's
        // area, 3 pixels round it and a 30-pixel title bar above.
        const Rect frame{seen.frame.x, seen.frame.y, seen.requestedWidth, seen.requestedHeight};
        const Rect client{frame.x + 3, frame.y + 30, frame.width - 6, frame.height - 33};
        windows.push_back({"W" + std::to_string(number), titles[static_cast<std::size_t>(number)], frame, client, false});
    }
    return windows;
}

void MutterRig::Click(Point at) {
    // mutter gives the pointer to the surface under it a moment after a motion, and at times
    // takes the first motion over a new window from where the pointer was: a button pressed
    // before the game has the pointer where it belongs goes astray. The pointer is moved until
    // the game reports it on the point (its protocol log gives the point on the surface, which
    // starts at the window's frame).
    const auto pointerOnPoint = [&] {
        std::ifstream in(ClientLog());
        static const std::regex event(R"(\] wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), (-?[\d.]+), (-?[\d.]+)\))");
        std::optional<std::pair<double, double>> last;
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (line.find("] wl_pointer@") != std::string::npos && std::regex_search(line, m, event))
                last = {std::stod(m[1]), std::stod(m[2])};
        if (!last)
            return false;
        for (const DesktopWindow& window : Windows())
            if (last->first == at.x - window.frame.x && last->second == at.y - window.frame.y)
                return true;
        return false;
    };
    const bool there = WaitUntil(
        [&] {
            Session("NotifyPointerMotionAbsolute", {m_stream, double(at.x - 1), double(at.y)});
            Session("NotifyPointerMotionAbsolute", {m_stream, double(at.x), double(at.y)});
            return WaitUntil(pointerOnPoint, 300);
        },
        5000);
    if (!there)
        throw std::runtime_error("the pointer did not reach " + std::to_string(at.x) + "," + std::to_string(at.y));
    Session("NotifyPointerButton", {int(evdev::LeftButton), true});
    Session("NotifyPointerButton", {int(evdev::LeftButton), false});
}

void MutterRig::Key(unsigned key, bool down) { Session("NotifyKeyboardKeycode", {key, down}); }

void MutterRig::Tap(unsigned key) {
    Key(key, true);
    Key(key, false);
}

void MutterRig::Chord(const std::vector<unsigned>& keys) {
    for (unsigned key : keys)
        Key(key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        Key(*key, false);
}

Shot MutterRig::Screenshot() {
    // One frame of the monitor's stream, as any screen recorder takes it, in 32-bit pixels.
    const std::filesystem::path file = m_dir / "shot.raw";
    std::filesystem::remove(file);
    CompositorProcess::Environment environment = {{"XDG_RUNTIME_DIR", m_dir.string()}};
    CompositorProcess recorder({GST_LAUNCH, "-q", "pipewiresrc", "path=" + std::to_string(m_node), "num-buffers=1",
                                "!", "videoconvert", "!", "video/x-raw,format=BGRx,width=1024,height=768", "!",
                                "filesink", "location=" + file.string()},
                               environment, m_dir / "recorder.log");
    if (!WaitUntil([&] { return !recorder.Running(); }, 10000))
        throw std::runtime_error("no frame came from mutter's screen cast");
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Shot shot;
    shot.width = 1024;
    shot.height = 768;
    if (bytes.size() != static_cast<std::size_t>(shot.width) * shot.height * 4)
        throw std::runtime_error("mutter's screen cast gave a frame of " + std::to_string(bytes.size()) +
                                 " bytes:\n" + recorder.Stderr());
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
        shot.pixels[i] = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }
    return shot;
}

bool MutterRig::SetLayout(const std::string& layout) { return layout == m_layout && m_locale->Asked() > 0; }

void MutterRig::Maximize(const DesktopWindow&) { Chord({125, 103}); }

void MutterRig::Fullscreen(const DesktopWindow&) { Chord({125, 33}); }

void MutterRig::Close(const DesktopWindow&) { Chord({56, 62}); }

std::string MutterRig::Log() { return m_mutter->Stderr(); }

} // namespace e2e

#include "mutter_rig.moc"
