#pragma once

#include <QSize>

class QWindow;

namespace platform {

// Tells a Wayland compositor that a shown window's smallest and largest sizes are both `size`,
// whatever limits Qt has given the window itself. Does nothing elsewhere or before the window
// has a toplevel surface; a new surface (after a hide) needs it said again.
void TellCompositorFixedSize(QWindow& window, QSize size);

// Qt 6.4's Wayland plugin asks the compositor to activate the focus window (xdg-activation)
// whenever the focus object of the application changes, a box's closing included. The request
// lands once the compositor has already moved the focus on (to the next box, to the game
// window), and a compositor takes an activation request for a window it has not focused as a
// call for attention: sway marks the window urgent, a red title. The game's windows need no such
// request: the compositor gives them the focus as they open. Switches that one request off; the
// plugin makes it from a single connection of its own, made with the application, so once is
// enough. Does nothing elsewhere.
void StopActivationRequestsOnFocusChanges();

} // namespace platform
