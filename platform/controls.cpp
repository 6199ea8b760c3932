#include "controls.h"

#include "twips.h"

#include <QKeyEvent>

namespace platform {

CommandButton::CommandButton(QWidget* parent, const QString& caption, float left, float top, float width, float height)
    : QPushButton(caption, parent) {
    setGeometry(TwipsToPixels(left, top, width, height));
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // Qt presses a button with Enter only when it is a dialog's default button; a focused
    // button of the game takes Enter as well as Space.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(QWidget* parent, const QString& caption, float left, float top, float width, float height,
             const QFont& font)
    : QLabel(caption, parent) {
    setGeometry(TwipsToPixels(left, top, width, height));
    setFont(font);
    setAlignment(Qt::AlignCenter);
}

QFont SansSerifFont(int points, int weight) {
    QFont font(QStringLiteral("MS Sans Serif"), points, weight);
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace platform
