#pragma once

#include <set>
#include <string>
#include <vector>

// Where the game works around a fault or a gap of Qt itself. Each workaround is one file of this
// folder, named after the fault, which begins by naming the Qt releases it is for, how that was
// checked and where Qt mended the fault; CMakeLists.txt here builds it only for those releases.
// On any other Qt the game runs on Qt's own defaults.
namespace platform::qt_workarounds {

// The workarounds this build carries, by their files' names.
std::vector<std::string> InThisBuild();

// Workarounds to leave out, by name: the race programs leave one out to show its fault. The game
// leaves none out.
using LeftOut = std::set<std::string>;

// Before the application object is made: what changes Qt's choice of its platform's parts.
void ApplyBeforeApplication(const LeftOut& leftOut = {});
// Once the application object is made.
void ApplyAfterApplication(const LeftOut& leftOut = {});

// Each workaround's one entry, in the file of its name.
void OfferSharedMemoryBuffers();             // shared_memory_buffers.cpp
void KeepFocusOffClosedWindows();            // focus_on_a_closed_window.cpp
void FinishFramesBeforeHiding();             // frame_callback_destroyed_twice.cpp
void StopActivationRequestsOnFocusChanges(); // activation_on_every_focus_change.cpp
void SwitchToUtf8AsQtWould();                // utf8_locale_announced.cpp

} // namespace platform::qt_workarounds
