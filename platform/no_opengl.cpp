// The game paints with Qt's raster engine and hands the display server plain shared-memory
// pictures, so it has no use for an OpenGL driver.
//
// X11: Qt's xcb platform loads its GLX or EGL integration only when something asks for
// OpenGL; QT_XCB_GL_INTEGRATION=none (read by QXcbConnection::glIntegration()) says that
// nothing will, so no driver can be pulled in by a later question either. On Wayland, Qt 6.4
// loads OpenGL for its window frames: qt_workarounds/shared_memory_buffers.cpp keeps it out there.
#include "no_opengl.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void LeaveOpenGlUnloaded() {
    // A variable the player has set, even to nothing, is theirs.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace platform
