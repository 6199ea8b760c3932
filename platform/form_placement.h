#pragma once

#include <QPoint>

class QWidget;

namespace platform {

// Where a game window and its controls stand.

// The window's frame cannot be resized: its minimum and maximum sizes are the client area's
// (Form::ClientWidthTwips x Form::ClientHeightTwips).
void FixTheClientSize(QWidget& window);

// Where the client area's top-left corner stands in the window as it is now sized: the window's
// corner, or centred where a compositor has made the window larger than its fixed size.
QPoint ClientOrigin(const QWidget& window);

// Centres the window on the primary screen at its own size, in the normal state: a window last
// shown maximized or fullscreen by a compositor comes back at its own size.
void CentreOnScreen(QWidget& window);

// Keeps a window's controls in its client area wherever that stands.
class ControlPlacement {
public:
    // New controls stand at their design-time places, as in a client area at the window's corner;
    // moves them to where the client area is now.
    void PlaceNewControls(QWidget& window);
    // Moves each control by as much as the client area has moved since they were last placed.
    // A message box open over the window is a child of it but a window of its own, placed once
    // over its parent as it opens: it stays where it is.
    void FollowTheClientArea(QWidget& window);

private:
    // Where the controls now stand, as ClientOrigin() was when they were last placed.
    QPoint m_controlsOrigin;
};

} // namespace platform
