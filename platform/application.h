#pragma once

class QApplication;

namespace platform {

// Readies the application for the game: the id that names its desktop entry, its version and
// icon, its end when the display goes away, and the mends its windows need from Qt.
void PrepareApplication(QApplication& application);

} // namespace platform
