#pragma once

#include <set>
#include <string>

// Where the game works around a fault or a gap of Qt itself. Each workaround is one file of this
// folder, named after the fault, which begins by naming the Qt releases it is for, how that was
// checked and where Qt mended the fault. workarounds.cmake here tells each one's releases and its
// one entry, a function of this namespace in its file; CMakeLists.txt builds it only for those
// releases, and Apply calls the entries built. On any other Qt the game runs on Qt's own defaults.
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

// What ends the program once its event loop has ended with `exitStatus` and the game's own
// objects are gone, before Qt's own teardown (platform::Application's end calls it): on Wayland
// under Qt 6.4 to 6.8 the program ends there. Returns, for Qt's teardown to follow, where no
// workaround has set an ender.
void EndTheProgram(int exitStatus);
void SetProgramEnder(void (*ender)(int exitStatus));

} // namespace platform::qt_workarounds
