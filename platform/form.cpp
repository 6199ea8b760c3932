#include "form.h"

#include "accessibility.h"
#include "controls.h"
#include "desktop_integration.h"
#include "key_codes.h"
#include "key_event.h"
#include "message_box.h"
#include "twips.h"
#include "window_states.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace platform {

Form::Form(const QString& caption, QColor background) : QWidget(nullptr), m_background(background) {
    setWindowTitle(caption);
    // A title bar with the icon and its system menu and a close box, nothing else.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes: the frame cannot be resized.
    setFixedSize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
    // Until its controls exist the window takes the keyboard itself; see TakeTheKeyboard().
    setFocusPolicy(Qt::StrongFocus);
    // The instance outlives its loads: closing only unloads.
    setAttribute(Qt::WA_DeleteOnClose, false);
    DescribeTheGamesWindows();
}

void Form::Show() {
    if (m_loading)
        return;
    if (!m_loaded) {
        m_loading = true;
        CreateControls();
        for (const PictureControl* picture : Pictures())
            if (picture)
                m_pictureStandIns.push_back(new PictureStandIn(this, *picture));
        // New controls stand at their design-time places, as in a client area at the window's
        // corner.
        m_controlsOrigin = QPoint();
        PlaceControls(ClientOrigin());
        FollowPictures();
        TakeTheKeyboard();
        CentreOnScreen();
        m_loaded = true;
        RunHandler([this] { Form_Load(); });
        m_loading = false;
        // The load's message boxes run the event loop, which may deliver the platform's late
        // word on where the hidden window last stood.
        if (!isVisible())
            CentreOnScreen();
    }
    show();
    static bool firstWindowShown = false;
    if (!firstWindowShown) {
        FirstWindowShown();
        firstWindowShown = true;
    }
    if (!m_keepingFixedSize) {
        KeepFixedSize(*this);
        m_keepingFixedSize = true;
    }
    raise();
    activateWindow();
}

void Form::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window last shown maximized or fullscreen by a compositor comes back at its own size,
    // in the normal state.
    if (!isVisible())
        setWindowState(Qt::WindowNoState);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, minimumSize(), screen->availableGeometry()));
}

QPoint Form::ClientOrigin() const {
    const QSize client = minimumSize();
    return {std::max(0, (width() - client.width()) / 2), std::max(0, (height() - client.height()) / 2)};
}

void Form::PlaceControls(QPoint origin) {
    const QPoint shift = origin - m_controlsOrigin;
    m_controlsOrigin = origin;
    if (shift.isNull())
        return;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() + shift);
}

void Form::FollowPictures() {
    const QPoint origin = ClientOrigin();
    for (PictureStandIn* standIn : m_pictureStandIns)
        standIn->Follow(origin);
}

void Form::TakeTheKeyboard() {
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

void Form::Unload() {
    for (PictureStandIn* standIn : m_pictureStandIns)
        delete standIn;
    m_pictureStandIns.clear();
    DestroyControls();
    m_loaded = false;
}

void Form::Form_Keyup(std::int16_t, std::int16_t) {}

void Form::RunHandler(const std::function<void()>& handler) {
    ++m_handlersRunning;
    handler();
    --m_handlersRunning;
    FollowPictures();
    update();
    if (m_handlersRunning == 0 && m_closeWaiting) {
        m_closeWaiting = false;
        // Whatever called the handler (a timer's tick, a key event) is still on the stack and
        // may touch the controls that closing destroys: close once control is back in the
        // event loop.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

std::unique_ptr<TimerControl> Form::NewTimer(std::function<void()> handler, std::int32_t interval, bool enabled) {
    return std::make_unique<TimerControl>([this, handler = std::move(handler)] { RunHandler(handler); }, interval,
                                          enabled);
}

CommandButton* Form::NewButton(const QString& caption, TwipsRect place, std::function<void()> handler) {
    auto* button = new CommandButton(this, caption, place.left, place.top, place.width, place.height);
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, handler = std::move(handler)] { RunHandler(handler); });
    return button;
}

void Form::MsgBox(const QString& text) {
    // The box is modal and paints over the window: show the pictures where the handler has
    // put them so far (a crash box shows the cars still crashed).
    update();
    platform::MsgBox(this, text);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.translate(ClientOrigin());
    // Back to front; smoothing stays off, so pixel art stays sharp at any screen scale.
    const std::vector<const PictureControl*> pictures = Pictures();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        if (*it)
            painter.drawPixmap(TwipsToPixels((*it)->left, (*it)->top), (*it)->Picture());
    }
}

void Form::resizeEvent(QResizeEvent*) {
    PlaceControls(ClientOrigin());
    FollowPictures();
}

void Form::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats; the game acts on the one real release at the end.
    if (event->isAutoRepeat() || !m_loaded)
        return;
    const std::int16_t keyCode = KeyCodeOfEvent(*event);
    const std::int16_t shift = ShiftState(event->modifiers());
    RunHandler([&] { Form_Keyup(keyCode, shift); });
}

void Form::closeEvent(QCloseEvent* event) {
    if (m_handlersRunning > 0) {
        // A handler is waiting in a message box and will use the controls once it is
        // dismissed; unload when it has finished.
        m_closeWaiting = true;
        event->ignore();
        return;
    }
    if (m_loaded)
        Unload();
    event->accept();
}

} // namespace platform
