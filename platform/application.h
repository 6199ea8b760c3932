#pragma once

class QApplication;

namespace platform {

// Readies the application for the game: its name, version and icon.
void PrepareApplication(QApplication& application);

} // namespace platform
