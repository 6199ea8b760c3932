/*
 * Fixes a window's size, centres it and shifts its child controls. The minimum size that
 * FixTheClientSize sets is what the other functions read as the client size, so it must come
 * first.
 */
#include "form_placement.h"

#include "form.h"
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

void FixTheClientSize(QWidget& window) {
    // Equal minimum and maximum sizes: the frame cannot be resized.
    window.setFixedSize(TwipsToPixels(Form::ClientWidthTwips), TwipsToPixels(Form::ClientHeightTwips));
}

QPoint ClientOrigin(const QWidget& window) {
    const QSize client = window.minimumSize();
    // A 1000 pixel wide window with a 312 pixel client gives 344; a window smaller than its client
    // gives 0.
    return {std::max(0, (window.width() - client.width()) / 2), std::max(0, (window.height() - client.height()) / 2)};
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!window.isVisible())
        window.setWindowState(Qt::WindowNoState);
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.minimumSize(), screen->availableGeometry()));
}

void ControlPlacement::PlaceNewControls(QWidget& window) {
    // Forgets the origin of an earlier load: with it kept, an unchanged origin would give no shift
    // and leave the new controls at the window's corner.
    m_controlsOrigin = QPoint();
    FollowTheClientArea(window);
}

void ControlPlacement::FollowTheClientArea(QWidget& window) {
    const QPoint origin = ClientOrigin(window);
    const QPoint shift = origin - m_controlsOrigin;
    m_controlsOrigin = origin;
    if (shift.isNull())
        return;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->move(control->pos() + shift);
}

} // namespace platform
