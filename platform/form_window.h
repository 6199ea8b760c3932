#pragma once

#include "form_placement.h"
#include "screen_reader.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace platform {

class Form;

// The window on screen behind a Form: Qt's widget, which the game's windows never see. It is
// the fixed frame; it paints its form's pictures over its background, keeps the controls and
// the pictures' stand-ins in the client area, and hands its form the key releases and the
// close box.
class FormWindow : public QWidget {
public:
    FormWindow(Form& form, const QString& caption, QColor background);

    // Once the form has created its controls: the pictures get their stand-ins, the controls
    // their places, the keyboard a taker, and the window the middle of the screen.
    void ControlsCreated();
    // Before the form destroys its controls.
    void ControlsDestroying();
    // Once the form's load has run to its end.
    void Loaded();
    // Shows the window, raised and with the keyboard.
    void Display();
    // After a handler has run: the stand-ins follow the pictures, and the window is repainted.
    void PicturesMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TakeTheKeyboard();

    Form& m_form;
    QColor m_background;
    ControlPlacement m_placement;
    PictureStandIns m_standIns;
    bool m_keepingFixedSize = false;
};

// The widget behind a game window, for what drives the game from outside it: the tests and the
// race programs. The game's windows reach their window only through Form.
FormWindow& WindowOf(Form& form);

} // namespace platform
