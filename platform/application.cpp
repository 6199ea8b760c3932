#include "application.h"

#include "message_box.h"
#include "program_icon.h"
#include "x11_keyboard.h"

#include <QApplication>

namespace platform {

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends when its last window has been closed.
    application.setQuitOnLastWindowClosed(true);
    UseDetectableAutoRepeat();
}

} // namespace platform
