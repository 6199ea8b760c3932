/*
 * Hands each window request to the Wayland or the X11 code, asking for the display server anew at
 * every call; the two preparation steps are the same on both.
 */
#include "desktop_integration.h"

#include "display_server.h"
#include "no_opengl.h"
#include "platform_choice.h"
#include "wayland_window.h"
#include "x11_connection.h"
#include "x11_window.h"

namespace platform {

namespace {

bool OnWayland() {
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

} // namespace

void PrepareTheDesktopBeforeApplication() {
    PreferPlatforms();
    LeaveOpenGlUnloaded();
}

void PrepareTheDesktop() {
    EndInOneLineWhenTheDisplayGoes();
}

void KeepFixedSizeOnTheDesktop(QWidget& window) {
    // Whatever is not Wayland, an offscreen platform included, takes the X11 branch.
    if (OnWayland())
        wayland::KeepFixedSize(window);
    else
        x11::KeepNormalState(window);
}

void BringBack(QWidget& window) {
    if (OnWayland())
        wayland::BringBack(window);
    else
        x11::BringBack(window);
}

void WindowShownOnTheDesktop(QWidget&) {
    if (!OnWayland())
        x11::WindowShown();
}

} // namespace platform
