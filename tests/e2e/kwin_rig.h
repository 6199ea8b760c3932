#pragma once

// KDE Plasma's compositor, KWin, on a virtual screen of its own. Input comes through its fake
// input protocol, as from a real pointer and keyboard; the windows and their state come from
// KWin scripts loaded over D-Bus, whose print() lines KWin writes to its standard error; the
// screen's pixels from KWin's own screenshot service.

// The bus first: its Qt headers must come before the X11 ones the screen's types bring.
#include "private_bus.h"

#include "compositor_process.h"
#include "desktop_rig.h"
#include "temporary_directory.h"

#include <filesystem>
#include <memory>

struct wl_display;
struct wl_registry;
struct org_kde_kwin_fake_input;

namespace e2e {

class KWinRig : public DesktopRig {
public:
    KWinRig();
    ~KWinRig() override;

    GameProcess::Environment ClientEnvironment() const override;
    std::string ClientLog() const override { return (m_dir / "game.log").string(); }
    std::vector<DesktopWindow> Windows() override;
    void Click(Point at) override;
    void Tap(unsigned key) override;
    Shot Screenshot() override;
    bool SetLayout(const std::string& layout) override;
    void Close(const DesktopWindow& window) override;
    void Maximize(const DesktopWindow& window) override;
    void Fullscreen(const DesktopWindow& window) override;
    std::string Log() override;

    // Runs a KWin script and returns the lines it printed.
    std::vector<std::string> RunScript(const std::string& body);

private:
    void Flush();

    TemporaryDirectory m_scratch{"pondrigo-kwin"};
    const std::filesystem::path m_dir = m_scratch.Path();
    std::string m_socket;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<CompositorProcess> m_kwin;
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    org_kde_kwin_fake_input* m_input = nullptr;
    int m_scripts = 0;
};

} // namespace e2e
