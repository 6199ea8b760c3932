#pragma once

class QApplication;

namespace platform {

// Readies the application for the game: the id that names its desktop entry, its version and icon, and its end when the
// display goes away.
void PrepareApplication(QApplication& application);

} // namespace platform
