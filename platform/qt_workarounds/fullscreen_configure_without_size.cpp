// Qt 6.8, on Wayland: a false warning on standard error when a compositor fullscreens or maximizes
// a window and leaves its size to the window. Checked in Debian 13's Qt 6.8.2 (its sources,
// QWaylandXdgSurface::Toplevel::applyConfigure() in qwaylandxdgshell.cpp, and the random play on
// sway 1.10, which sees the two lines without this; qt_workarounds_tests checks the filter).
// Debian 12's Qt 6.4.2 takes such a configure without a word.
//
// xdg-shell lets a compositor configure a size of 0 x 0 in any state: the window then chooses its
// own size. sway sends one when a window is made fullscreen as it maps, before sway has placed it,
// and the right size follows at once. Qt keeps the window's size, which is all there is to do, but
// says "Configure event with maximized or fullscreen state contains invalid width: 0" and the same
// of the height. Those two lines, and only those, are dropped; every other message goes on to the
// handler that was there before.
#include "qt_workarounds.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace platform::qt_workarounds {

namespace {

QtMessageHandler g_nextHandler = nullptr;

bool IsSizeLeftToTheWindow(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
           (message == QLatin1StringView("Configure event with maximized or fullscreen state contains invalid width: 0") ||
            message == QLatin1StringView("Configure event with maximized or fullscreen state contains invalid height: 0"));
}

void DropSizeLeftToTheWindow(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // qInstallMessageHandler hands back Qt's own handler where none was installed before: there
    // is always one to pass the rest on to.
    if (!IsSizeLeftToTheWindow(type, context, message))
        g_nextHandler(type, context, message);
}

} // namespace

void QuietConfiguresWithoutSize() {
    QtMessageHandler previous = qInstallMessageHandler(DropSizeLeftToTheWindow);
    // Applied twice (a test does), it must not hand messages to itself.
    if (previous != DropSizeLeftToTheWindow)
        g_nextHandler = previous;
}

} // namespace platform::qt_workarounds
