#include "message_box.h"

#include "window_states.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLayout>
#include <QRect>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

// The box's size rule, in one place: the size QMessageBox gives its text and button, widened to
// what its title needs (TitleFont(), TitleBarReserve); once on screen it keeps that size and
// grows only where its contents need more; where a compositor makes it larger still, its
// contents keep their size, centred.
class GameMessageBox : public QMessageBox {
public:
    GameMessageBox(QWidget* parent, const QString& text)
        : QMessageBox(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::NoButton, parent,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {}

protected:
    void showEvent(QShowEvent* event) override {
        // QMessageBox fixes its size here, from its text and a title allowance that is too
        // small for most frames.
        QMessageBox::showEvent(event);
        WidenForTheTitle();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        // Larger than its own fixed size only where a compositor has made it so (maximized or
        // fullscreen on Wayland): the text and the button then keep their places in a box of
        // that size, centred. The layout has already been fitted to the whole window; it is
        // placed again rather than invalidated, which would have QMessageBox fix its size anew.
        if (width() > maximumWidth() || height() > maximumHeight()) {
            const QSize own = maximumSize().boundedTo(size());
            layout()->setGeometry(QRect(QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), own));
        }
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            // On screen the box keeps the size it was shown at unless its contents need more.
            // QMessageBox would fix its size anew from the text and then the title would widen
            // it again: two resizes of a window the window manager may still be framing. Qt's
            // X11 window then briefly takes the frame's corner for the box's place, and a resize
            // in that moment asks for that place: openbox moved the box to the screen's top
            // left corner, its title bar above the screen.
            const bool handled = QDialog::event(event);
            const QSize needed = maximumSize().expandedTo(layout()->totalMinimumSize());
            if (needed != maximumSize()) {
                setFixedSize(needed);
                KeepFixedSize(*this);
            }
            return handled;
        }
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::FontChange) {
            WidenForTheTitle();
            if (isVisible())
                KeepFixedSize(*this);
        }
        return handled;
    }

private:
    void WidenForTheTitle() {
        const QFontMetrics title(TitleFont());
        const int needed = title.horizontalAdvance(windowTitle()) + TitleBarReserve;
        if (width() < needed)
            setFixedSize(needed, height());
    }
};

} // namespace

QFont TitleFont() {
    return QApplication::font("QMdiSubWindowTitleBar");
}

void MsgBox(QWidget* parent, const QString& text) {
    GameMessageBox box(parent, text);
    box.setWindowModality(Qt::ApplicationModal);
    // A button of our own rather than the standard Ok: on X11 the style decorates the
    // standard button with a theme icon, and the box shows no icon at all.
    //: The one button of every message box of the game.
    QPushButton* ok = box.addButton(QCoreApplication::translate("MsgBox", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    KeepOnScreen(box);
    // An event loop of our own rather than exec(): bringing the box back may mean hiding and
    // showing it again, and a hidden box would end exec().
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    box.show();
    KeepFixedSize(box);
    answered.exec(QEventLoop::DialogExec);
}

} // namespace platform
