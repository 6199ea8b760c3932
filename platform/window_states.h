#pragma once

class QWidget;

namespace platform {

// Keeps a fixed-size window out of the maximized and full-screen states, whatever asks for
// them: a frame's button, a window manager or a compositor. Call once the window has been shown.
void KeepFixedSize(QWidget& window);

// Brings a window back as soon as anything minimizes it. For a modal box: minimized, it
// would leave every other window of the program blocked with nothing on screen to answer.
void KeepOnScreen(QWidget& window);

} // namespace platform
