// What the Windows build does for the desktop before its first window.
#include "platform/desktop_integration.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shobjidl.h>

namespace {

// The taskbar groups the game's windows under its Start-menu shortcut, which carries the same id.
TEST(WindowsDesktop, TheProcessCarriesTheGamesApplicationUserModelId) {
    platform::PrepareTheDesktopBeforeApplication();
    PWSTR id = nullptr;
    ASSERT_EQ(GetCurrentProcessExplicitAppUserModelID(&id), S_OK);
    const std::wstring read(id);
    CoTaskMemFree(id);
    EXPECT_EQ(read, L"" PONDRIGO_APP_ID);
}

} // namespace
