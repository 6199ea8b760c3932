#pragma once

#include "picture_control.h"
#include "timer_control.h"
#include "twips.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class CommandButton;
class PictureStandIn;

// A window of the game: a fixed frame with a caption, the program icon and a close box but
// no minimize or maximize button, a client area of 4680 x 3195 twips, centred on the screen
// whenever it is loaded. Where a compositor makes the window larger than that (Wayland), the
// client area stays its size, centred in the window, which is filled with its background.
//
// A window exists once and is loaded and unloaded over its life: Show() loads it if needed
// (controls created at their design-time places, Form_Load run to its end) and then displays
// it; closing it unloads it (controls and timer gone) but keeps the instance for the next
// Show().
class Form : public QWidget {
public:
    static constexpr int ClientWidthTwips = 4680;
    static constexpr int ClientHeightTwips = 3195;

    bool IsLoaded() const { return m_loaded; }
    // Loads the window if it is not loaded, then shows it, raised and with the keyboard.
    void Show();

protected:
    Form(const QString& caption, QColor background);

    // Creates the window's controls at their design-time places, and gets rid of them.
    virtual void CreateControls() = 0;
    virtual void DestroyControls() = 0;
    // The picture controls in the window's order of controls: the first is drawn in front.
    virtual std::vector<const PictureControl*> Pictures() const { return {}; }

    virtual void Form_Load() {}
    virtual void Form_Keyup(std::int16_t KeyCode, std::int16_t Shift);

    // Runs one event handler of the window. Every handler goes through here, so that
    // the window is repainted once its handler has moved the pictures, and so that a close
    // that comes while a handler waits in a message box waits for the handler to finish.
    void RunHandler(const std::function<void()>& handler);
    // A timer control of this window whose ticks run `handler` as one of its event handlers.
    std::unique_ptr<TimerControl> NewTimer(std::function<void()> handler, std::int32_t interval, bool enabled);
    // A command button of this window (owned by it as its child) whose clicks run `handler` as
    // one of its event handlers.
    CommandButton* NewButton(const QString& caption, TwipsRect place, std::function<void()> handler);
    void MsgBox(const QString& text);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TakeTheKeyboard();
    void CentreOnScreen();
    // Where the client area's top-left corner stands in the window as it is now sized.
    QPoint ClientOrigin() const;
    void PlaceControls(QPoint origin);
    // Puts each picture's stand-in for a screen reader where the picture now is.
    void FollowPictures();
    void Unload();

    QColor m_background;
    bool m_loaded = false;
    bool m_loading = false;
    int m_handlersRunning = 0;
    bool m_closeWaiting = false;
    bool m_keepingFixedSize = false;
    // Where the controls now stand, as ClientOrigin() was when they were last placed.
    QPoint m_controlsOrigin;
    // The pictures as a screen reader finds them, there while the window is loaded.
    std::vector<PictureStandIn*> m_pictureStandIns;
};

} // namespace platform
