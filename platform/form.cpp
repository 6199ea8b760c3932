#include "form.h"

#include "controls.h"
#include "form_window.h"
#include "message_box.h"

namespace platform {

namespace {

// The window whose event handler is running now, innermost first: a window that one of them
// loads puts its load's message boxes over it.
Form* formRunningAHandler = nullptr;

} // namespace

Form::Form(const QString& caption, QColor background)
    : m_window(std::make_unique<FormWindow>(*this, caption, background)) {}

Form::~Form() = default;

void Form::Show() {
    if (m_loading)
        return;
    if (!m_loaded) {
        m_loading = true;
        m_loadOpener = formRunningAHandler;
        CreateControls();
        m_window->ControlsCreated();
        m_loaded = true;
        RunHandler([this] { Form_Load(); });
        m_loading = false;
        m_loadOpener = nullptr;
        m_window->Loaded();
    }
    m_window->Display();
}

void Form::Unload() {
    m_window->ControlsDestroying();
    DestroyControls();
    m_loaded = false;
}

void Form::Form_Keyup(std::int16_t, std::int16_t) {}

QString Form::Caption() const {
    return m_window->windowTitle();
}

void Form::DescribeForScreenReader(const QString& name, const QString& description) {
    m_window->setAccessibleName(name);
    m_window->setAccessibleDescription(description);
}

void Form::RunHandler(const std::function<void()>& handler) {
    Form* const outer = formRunningAHandler;
    formRunningAHandler = this;
    ++m_handlersRunning;
    handler();
    --m_handlersRunning;
    formRunningAHandler = outer;
    m_window->PicturesMoved();
    if (m_handlersRunning == 0 && m_closeWaiting) {
        m_closeWaiting = false;
        // Whatever called the handler (a timer's tick, a key event) is still on the stack and
        // may touch the controls that closing destroys: close once control is back in the
        // event loop. TimerControl::Tick counts on this.
        QMetaObject::invokeMethod(m_window.get(), &QWidget::close, Qt::QueuedConnection);
    }
}

bool Form::MayClose() {
    if (m_handlersRunning > 0) {
        // A handler is waiting in a message box and will use the controls once it is
        // dismissed; unload when it has finished.
        m_closeWaiting = true;
        return false;
    }
    if (m_loaded)
        Unload();
    return true;
}

void Form::KeyReleased(std::int16_t keyCode, std::int16_t shift) {
    RunHandler([&] { Form_Keyup(keyCode, shift); });
}

std::unique_ptr<TimerControl> Form::NewTimer(std::function<void()> handler, std::int32_t interval, bool enabled) {
    return std::make_unique<TimerControl>([this, handler = std::move(handler)] { RunHandler(handler); }, interval,
                                          enabled);
}

CommandButton* Form::NewButton(const QString& caption, TwipsRect place, std::function<void()> handler) {
    auto* button = new CommandButton(m_window.get(), caption, place.left, place.top, place.width, place.height);
    QObject::connect(button, &QPushButton::clicked, m_window.get(),
                     [this, handler = std::move(handler)] { RunHandler(handler); });
    return button;
}

Label* Form::NewLabel(const QString& caption, TwipsRect place, const QFont& font) {
    return new Label(m_window.get(), caption, place.left, place.top, place.width, place.height, font);
}

void Form::SetTabOrder(const std::vector<CommandButton*>& buttons) {
    for (std::size_t i = 1; i < buttons.size(); ++i)
        QWidget::setTabOrder(buttons[i - 1], buttons[i]);
    if (!buttons.empty())
        buttons.front()->setFocus();
}

void Form::MsgBox(const QString& text) {
    // The box is modal and paints over the window: show the pictures where the handler has
    // put them so far (a crash box shows the cars still crashed).
    m_window->update();
    // A window still loading is not on screen yet: its load's boxes stand over the window the
    // player opened it from.
    FormWindow* over = m_loadOpener ? m_loadOpener->m_window.get() : m_window.get();
    platform::MsgBox(over, text);
}

} // namespace platform
