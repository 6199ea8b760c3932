#pragma once

#include <memory>
#include <optional>

class QApplication;

namespace platform {

// The program's application object, readied for the game: made once, first thing in main(),
// before any window.
class Application {
public:
    Application(int& argc, char** argv);
    // Made first in main(), so it goes last: the game's windows and objects are gone by then.
    ~Application();

    // Runs the game until its last window has closed; returns the program's exit status.
    int Run();

private:
    std::unique_ptr<QApplication> m_application;
    // What Run() returned, once it has.
    std::optional<int> m_exitStatus;
};

// Readies Qt for the game before the application object is made, which chooses its platform and
// that platform's display integrations: the platforms the game prefers, OpenGL left out, and the
// workarounds for this Qt's faults that must come first.
void PrepareBeforeApplication();

// Readies the application for the game: the id that names its desktop entry, its version and
// icon, its end when the display goes away, and the workarounds for this Qt's faults.
void PrepareApplication(QApplication& application);

} // namespace platform
