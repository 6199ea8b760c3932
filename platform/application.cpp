#include "application.h"

#include "focus_guard.h"
#include "message_box.h"
#include "program_icon.h"
#include "wayland_toplevel.h"
#include "x11_connection.h"

#include <QApplication>

namespace platform {

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(PONDRIGO_VERSION));
    // Every window takes this icon; none builds its own.
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends when its last window has been closed.
    application.setQuitOnLastWindowClosed(true);
    EndInOneLineWhenTheDisplayGoes();
    KeepFocusOffClosedWindows();
    StopActivationRequestsOnFocusChanges();
}

} // namespace platform
