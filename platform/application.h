#pragma once

#include "qt_workarounds/qt_workarounds.h"

class QApplication;

namespace platform {

// Readies Qt for the game before the application object is made, which chooses its platform and
// that platform's display integrations: the platforms the game prefers, OpenGL left out, and the
// workarounds for this Qt's faults that must come first.
void PrepareBeforeApplication();

// Readies the application for the game: the id that names its desktop entry, its version and
// icon, its end when the display goes away, and the workarounds for this Qt's faults. The race
// programs leave a workaround out to show the fault it is for; the game leaves none out.
void PrepareApplication(QApplication& application, const qt_workarounds::LeftOut& leftOut = {});

} // namespace platform
