#include "form_window.h"

#include "form.h"
#include "key_codes.h"
#include "key_event.h"
#include "twips.h"
#include "window_states.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace platform {

FormWindow::FormWindow(Form& form, const QString& caption, QColor background)
    : QWidget(nullptr), m_form(form), m_background(background) {
    setWindowTitle(caption);
    // A title bar with the icon and its system menu and a close box, nothing else.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    FixTheClientSize(*this);
    // Until its controls exist the window takes the keyboard itself; see TakeTheKeyboard().
    setFocusPolicy(Qt::StrongFocus);
    // The instance outlives its loads: closing only unloads.
    setAttribute(Qt::WA_DeleteOnClose, false);
    DescribeTheGamesWindows();
}

void FormWindow::ControlsCreated() {
    m_standIns.Create(*this, m_form.Pictures());
    m_placement.PlaceNewControls(*this);
    m_standIns.Follow(ClientOrigin(*this));
    TakeTheKeyboard();
    CentreOnScreen(*this);
}

void FormWindow::ControlsDestroying() {
    m_standIns.Destroy();
}

void FormWindow::Loaded() {
    // The load's message boxes run the event loop, which may deliver the platform's late word on
    // where the hidden window last stood.
    if (!isVisible())
        CentreOnScreen(*this);
}

void FormWindow::Display() {
    show();
    WindowShown(*this);
    if (!m_keepingFixedSize) {
        KeepFixedSize(*this);
        m_keepingFixedSize = true;
    }
    raise();
    activateWindow();
}

void FormWindow::PicturesMoved() {
    m_standIns.Follow(ClientOrigin(*this));
    update();
}

void FormWindow::TakeTheKeyboard() {
    // A game window has no control that could take the keys, so it takes the keyboard itself.
    // A window with buttons leaves the keys to them: were the window a tab stop too, Tab would
    // park the focus on the bare window, where no key does anything.
    QWidget* first = nullptr;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)) {
            first = next;
            break;
        }
    }
    setFocusPolicy(first ? Qt::NoFocus : Qt::StrongFocus);
    if (first && !focusWidget())
        first->setFocus();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.translate(ClientOrigin(*this));
    // Back to front; smoothing stays off, so pixel art stays sharp at any screen scale.
    const std::vector<const PictureControl*> pictures = m_form.Pictures();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        if (*it)
            painter.drawPixmap(TwipsToPixels((*it)->left, (*it)->top), (*it)->Picture());
    }
}

void FormWindow::resizeEvent(QResizeEvent*) {
    m_placement.FollowTheClientArea(*this);
    m_standIns.Follow(ClientOrigin(*this));
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats; the game acts on the one real release at the end.
    if (event->isAutoRepeat() || !m_form.IsLoaded())
        return;
    m_form.KeyReleased(KeyCodeOfEvent(*event), ShiftState(event->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (m_form.MayClose())
        event->accept();
    else
        event->ignore();
}

FormWindow& WindowOf(Form& form) {
    return *form.m_window;
}

} // namespace platform
