#pragma once

class QApplication;

namespace platform {

// Readies the application for the game: its name, version and icon, and its end when the
// display goes away.
void PrepareApplication(QApplication& application);

} // namespace platform
