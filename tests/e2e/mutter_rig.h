#pragma once

// GNOME's compositor, mutter, headless on a virtual monitor of its own. Input comes through its
// remote desktop service, as from a real pointer and keyboard; the screen's pixels through its
// screen cast service and PipeWire; its windows from its own log of what it does with them; the
// keyboard layout from a stand-in for the system's locale service.

#include "private_bus.h"

#include "compositor_process.h"
#include "desktop_rig.h"
#include "temporary_directory.h"

#include <QDBusObjectPath>

#include <filesystem>
#include <map>
#include <memory>
#include <thread>

namespace e2e {

class LocaleStandIn;

class MutterRig : public DesktopRig {
public:
    // `layout` is the keyboard layout the system reports when mutter starts.
    explicit MutterRig(const std::string& layout = "us");
    ~MutterRig() override;

    GameProcess::Environment ClientEnvironment() const override;
    std::string ClientLog() const override { return (m_dir / "game.log").string(); }
    std::vector<DesktopWindow> Windows() override;
    void Click(Point at) override;
    void Tap(unsigned key) override;
    Shot Screenshot() override;
    bool SetLayout(const std::string& layout) override;
    void Maximize(const DesktopWindow& window) override;
    void Fullscreen(const DesktopWindow& window) override;
    void Close(const DesktopWindow& window) override;
    std::string Log() override;
    QString m_stream2() const { return m_stream; }

    QDBusMessage Session(const QString& method, const QVariantList& arguments);
private:
    void Key(unsigned key, bool down);
    void Chord(const std::vector<unsigned>& keys);

    TemporaryDirectory m_scratch{"pondrigo-mutter"};
    const std::filesystem::path m_dir = m_scratch.Path();
    std::string m_socket;
    std::unique_ptr<PrivateBus> m_bus, m_systemBus;
    std::unique_ptr<LocaleStandIn> m_locale;
    std::unique_ptr<CompositorProcess> m_pipewire, m_wireplumber, m_mutter, m_viewer;
    QString m_session, m_stream;
    unsigned m_node = 0;
    std::string m_layout;

    // What mutter's log has said so far about each window, by its number.
    struct Seen {
        Rect frame;
        int requestedWidth = 0, requestedHeight = 0;
        bool shown = false, gone = false;
    };
    std::map<int, Seen> m_seen;
    std::size_t m_logRead = 0;
    int m_constraining = -1;
};

} // namespace e2e
