#pragma once

// mutter as a GNOME session runs it, with XWayland: what the session gives the programs it
// starts, and XWayland for the test's own X connection. The mutter desktop is one.

#include "process.h"
#include "desktop.h"

#include <memory>
#include <string>

namespace e2e {

class GnomeSession {
public:
    virtual ~GnomeSession() = default;
    // The environment gnome-session gives a program it starts: both displays, the desktop's name
    // (XDG_CURRENT_DESKTOP=GNOME), the session type, and no Qt platform chosen for it.
    virtual Environment SessionEnvironment() const = 0;
    // XWayland's display name (":1") and the authority file a client of it needs.
    virtual std::string XWaylandDisplay() const = 0;
    virtual std::string XWaylandAuthority() const = 0;
};

// mutter with XWayland (StartMutter's has none): a Desktop that is a GnomeSession.
std::unique_ptr<Desktop> StartGnomeSession();

} // namespace e2e
