/*
 * Reverts window states on X11: a keeper object owned by the widget undoes enlarging at each state
 * change, while minimizing is undone on request.
 */
#include "x11_window.h"

#include "x11_keyboard.h"

#include <QWidget>
#include <QWindow>

namespace platform::x11 {

namespace {

class NormalStateKeeper : public QObject {
public:
    static constexpr const char* Name = "NormalStateKeeper";

    explicit NormalStateKeeper(QWidget& window) : QObject(&window) {
        setObjectName(Name);
        QWindow* handle = window.windowHandle();
        QObject::connect(handle, &QWindow::windowStateChanged, this, [handle](Qt::WindowState) {
            constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
            // The signal carries one effective state, so a minimized window's maximized bit shows
            // only in windowStates().
            const Qt::WindowStates states = handle->windowStates();
            if (states & enlarged)
                handle->setWindowStates(states & ~enlarged);
        });
    }
};

} // namespace

void KeepNormalState(QWidget& window) {
    // The name marks an earlier call's keeper, so repeated calls add no second connection.
    if (!window.findChild<QObject*>(NormalStateKeeper::Name, Qt::FindDirectChildrenOnly))
        new NormalStateKeeper(window);
}

void BringBack(QWidget& window) {
    // Clears only the minimized bit, so the window's other states are kept.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
}

void WindowShown() {
    static bool autoRepeatAsked = false;
    if (!autoRepeatAsked) {
        UseDetectableAutoRepeat();
        autoRepeatAsked = true;
    }
}

} // namespace platform::x11
