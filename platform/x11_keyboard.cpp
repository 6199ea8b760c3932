#include "x11_keyboard.h"

// Qt first: the X11 headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace platform {

void UseDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display())
        XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
#endif
}

} // namespace platform
