#pragma once

// A kiosk compositor as the rig runs it: one that makes every window it gets fill the screen,
// headless and with no input device, its windows read from its own protocol log (libwayland's
// of the compositor's side, WAYLAND_DEBUG=server, on its standard error), as neither kiosk here
// lists its windows to a client. What each kiosk needs to start is in its own rig file.

#include "desktop.h"
#include "log_follower.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class KioskDesktop : public Desktop {
public:
    // Every toplevel with a title that its program has not destroyed, at the place and size of
    // the window geometry it last set, from the screen's top left where the kiosk puts it.
    std::vector<Toplevel> Toplevels() override;

    // Nothing of the kind here: no input device, no screenshots, and the kiosk decides every
    // window's size by itself. Each throws std::logic_error naming the kiosk.
    void Click(Point at) override;
    void Activate(const Toplevel& window) override;
    void KeyDown(int evdevCode) override;
    void KeyUp(int evdevCode) override;
    void SetKeyboardLayout(const std::string& layout) override;
    Shot Screenshot() override;
    void Maximize(const Toplevel& window) override;
    void Fullscreen(const Toplevel& window) override;
    void Close(const Toplevel& window) override;

protected:
    // Called by the kiosk's constructor with the file that takes the compositor's standard
    // error, the compositor started with WAYLAND_DEBUG=server.
    void ReadWindowsFrom(std::filesystem::path log) { m_log = std::make_unique<LogFollower>(std::move(log)); }

private:
    [[noreturn]] void Refuse(const std::string& what) const;

    struct Seen {
        std::string title;
        std::string surface;
    };
    std::unique_ptr<LogFollower> m_log;
    std::map<std::string, Seen> m_live;        // by xdg_toplevel
    std::map<std::string, Area> m_geometries;  // by xdg_surface
};

} // namespace e2e
