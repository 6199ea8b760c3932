#pragma once

#include <QSize>

class QWindow;

namespace platform {

// Tells a Wayland compositor that a shown window's smallest and largest sizes are both `size`,
// whatever limits Qt has given the window itself. Does nothing elsewhere or before the window
// has a toplevel surface; a new surface (after a hide) needs it said again.
void TellCompositorFixedSize(QWindow& window, QSize size);

} // namespace platform
