#include "controls.h"

#include "twips.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent, const QString& caption, float left, float top, float width, float height)
    : QPushButton(caption, parent) {
    setGeometry(TwipsToPixels(left, top, width, height));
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
