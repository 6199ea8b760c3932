#pragma once

class QApplication;

namespace platform {

// Readies the application for the game: its name and version, and key releases without the
// X11 auto-repeat race.
void PrepareApplication(QApplication& application);

} // namespace platform
