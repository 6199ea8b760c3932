#pragma once

#include "picture_control.h"
#include "timer_control.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class CommandButton;
class FormWindow;
class Label;

// A window of the game, as the game's windows see it: all they reach of the toolkit is what this
// class offers them. The window on screen (form_window.h) is a fixed frame with a caption, the
// program icon and a close box but no minimize or maximize button, and a client area of
// 4680 x 3195 twips, centred on the screen whenever it is loaded (form_placement.h).
//
// A window exists once and is loaded and unloaded over its life: Show() loads it if needed
// (controls created at their design-time places, Form_Load run to its end) and then displays
// it; closing it unloads it (controls and timer gone) but keeps the instance for the next
// Show().
class Form {
public:
    static constexpr int ClientWidthTwips = 4680;
    static constexpr int ClientHeightTwips = 3195;

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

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

    QString Caption() const;
    // What a screen reader says of the window besides its role: where two windows share a
    // caption, the name tells them apart.
    void DescribeForScreenReader(const QString& name, const QString& description);

    // Runs one event handler of the window. Every handler goes through here, so that
    // the window is repainted once its handler has moved the pictures, and so that a close
    // that comes while a handler waits in a message box waits for the handler to finish: the
    // timer whose tick runs the handler (TimerControl::Tick) outlives it, and so do the controls.
    void RunHandler(const std::function<void()>& handler);
    // A timer control of this window whose ticks run `handler` as one of its event handlers.
    std::unique_ptr<TimerControl> NewTimer(std::function<void()> handler, std::int32_t interval, bool enabled);
    // A command button of this window (owned by it until the window deletes it) whose clicks
    // run `handler` as one of its event handlers.
    CommandButton* NewButton(const QString& caption, TwipsRect place, std::function<void()> handler);
    // A label of this window (owned by it until the window deletes it).
    Label* NewLabel(const QString& caption, TwipsRect place, const QFont& font);
    // Tab goes through `buttons` in this order, and the keyboard starts on the first.
    void SetTabOrder(const std::vector<CommandButton*>& buttons);
    void MsgBox(const QString& text);

private:
    friend class FormWindow;
    friend FormWindow& WindowOf(Form& form);

    // What the window on screen hands its form.
    void KeyReleased(std::int16_t keyCode, std::int16_t shift);
    // Whether the window may close now; if not, it closes once the running handlers are done.
    bool MayClose();
    void Unload();

    std::unique_ptr<FormWindow> m_window;
    bool m_loaded = false;
    bool m_loading = false;
    // While loading: the window whose handler asked for the load (a button's click), which the
    // load's message boxes stand over, since this one is not on screen yet.
    Form* m_loadOpener = nullptr;
    int m_handlersRunning = 0;
    bool m_closeWaiting = false;
    bool m_keepingFixedSize = false;
};

} // namespace platform
