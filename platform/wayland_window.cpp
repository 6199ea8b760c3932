/*
 * Leaves size keeping to the Qt workaround, and restores a window by hiding and reshowing it.
 */
#include "wayland_window.h"

#include "qt_workarounds/qt_workarounds.h"

#include <QWidget>

namespace platform::wayland {

void KeepFixedSize(QWidget& window) {
    qt_workarounds::KeepFixedSizeOnWayland(window);
}

void BringBack(QWidget& window) {
    window.hide();
    window.show();
}

} // namespace platform::wayland
