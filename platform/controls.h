#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace platform {

// A push button placed in twips.
class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const QString& caption, float left, float top, float width, float height);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A text label placed in twips, its text centred.
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& caption, float left, float top, float width, float height, const QFont& font);
};

// The heading font "MS Sans Serif". Desktops without it get their own sans-serif face at the
// same size and weight, which is what fontconfig would pick for the name anyway.
QFont SansSerifFont(int points, int weight);

} // namespace platform
