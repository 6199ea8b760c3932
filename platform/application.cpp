#include "application.h"

#include "desktop_integration.h"
#include "program_icon.h"
#include "qt_workarounds/qt_workarounds.h"
#include "screen_reader.h"
#include "translation.h"

#include <QApplication>

namespace platform {

void PrepareBeforeApplication() {
    PrepareTheDesktopBeforeApplication();
    qt_workarounds::ApplyBeforeApplication();
}

Application::Application(int& argc, char** argv) {
    // Before the application object: it chooses its platform and that platform's display
    // integrations as it is made.
    PrepareBeforeApplication();
    m_application = std::make_unique<QApplication>(argc, argv);
    PrepareApplication(*m_application);
    // Before the first window: each window takes its texts as it is made.
    SpeakThePlayersLanguage(*m_application);
}

Application::~Application() {
    // Where a fault of Qt's teardown can keep the program from ending, a workaround ends it here,
    // once the game has run to its end, before the application object goes.
    if (m_exitStatus)
        qt_workarounds::EndTheProgram(*m_exitStatus);
}

int Application::Run() {
    m_exitStatus = QApplication::exec();
    return *m_exitStatus;
}

void PrepareApplication(QApplication& application) {
    // Desktops find a window's desktop entry, and with it its icon and name, by one id: on
    // Wayland the toplevel's app id, which Qt takes from the desktop file name; on X11 the class
    // of WM_CLASS, which Qt takes from the application name (its instance stays the program's
    // name, as X resources know it). The entry's StartupWMClass names the same class.
    QApplication::setApplicationName(QStringLiteral(PONDRIGO_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDRIGO_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PONDRIGO_VERSION));
    // Every window takes this icon; none builds its own.
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends when its last window has been closed.
    application.setQuitOnLastWindowClosed(true);
    // A message box is a window of its own with a parent, and the game asks for its platform
    // window before showing it (window_states.cpp). By default Qt then makes every control of
    // the parent a platform window too: on Wayland each button, label and car of the options
    // or game window became a subsurface of its own after the first box, drawn and placed
    // apart from its window. The controls stay part of their window's one surface.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    PrepareTheDesktop();
    qt_workarounds::ApplyAfterApplication();
    // Before the first window: Qt 6.8 describes a window to a screen reader as it is made, and
    // keeps that description.
    DescribeTheGamesWindows();
}

} // namespace platform
