#include "desktop_integration.h"

#include "no_opengl.h"
#include "platform_choice.h"
#include "x11_connection.h"
#include "x11_keyboard.h"

namespace platform {

void PrepareTheDesktopBeforeApplication() {
    PreferPlatforms();
    LeaveOpenGlUnloaded();
}

void PrepareTheDesktop() {
    EndInOneLineWhenTheDisplayGoes();
}

void FirstWindowShown() {
    // See x11_keyboard.h: asked once the first window is up, so the round trip delays nothing.
    UseDetectableAutoRepeat();
}

} // namespace platform
