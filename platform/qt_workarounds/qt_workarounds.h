#pragma once

#include <set>
#include <string>

// Where the game works around a fault or a gap of Qt itself. Each workaround is one file of this
// folder, named after the fault, which begins by naming the Qt releases it is for, how that was
// checked and where Qt mended the fault; CMakeLists.txt here builds it only for those releases.
// On any other Qt the game runs on Qt's own defaults.
class QWidget;

namespace platform::qt_workarounds {

// Before the application object is made: what changes Qt's choice of its platform's parts.
void ApplyBeforeApplication();
// Once the application object is made.
void ApplyAfterApplication();

// Leaves the workarounds of these names (their files' names) out of every Apply call that
// follows. Only the race programs call it, each to show the fault one workaround is for; the
// game applies every workaround its build carries.
void LeaveOut(const std::set<std::string>& names);

// What a workaround does to each fixed-size window once it is shown (KeepFixedSize calls it): on
// Wayland under Qt 6.4, the window takes the size the compositor configures. Nothing where no
// workaround has set it.
void KeepFixedSizeOnWayland(QWidget& window);
void SetFixedSizeKeeper(void (*keeper)(QWidget&));

// Each workaround's one entry, in the file of its name.
void OfferSharedMemoryBuffers();             // shared_memory_buffers.cpp
void KeepFocusOffClosedWindows();            // focus_on_a_closed_window.cpp
void FinishFramesBeforeHiding();             // frame_callback_destroyed_twice.cpp
void StopActivationRequestsOnFocusChanges(); // activation_on_every_focus_change.cpp
void SwitchToUtf8AsQtWould();                // utf8_locale_announced.cpp
void QuietTextInputLeavingAClosedWindow();   // text_input_leaving_a_closed_window.cpp
void TakeConfiguredSizesWhileFixed();        // configured_size_bounded_by_the_limit.cpp
void QuietConfiguresWithoutSize();           // fullscreen_configure_without_size.cpp
void LeaveTheGpuUnprobed();                  // gpu_probed_for_the_first_window.cpp (Windows)

} // namespace platform::qt_workarounds
