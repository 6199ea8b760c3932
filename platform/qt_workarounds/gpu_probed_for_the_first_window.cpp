// Qt 6.4 and 6.8, on Windows: the first top-level window a program makes (and the first after a
// change of the displays or of the system's settings) has Qt ask Direct3D 9 for the graphics
// adapter, though the program draws nothing with OpenGL or Direct3D. Checked in Debian 12's Qt
// 6.4.2 (its sources; under Wine, WINEDEBUG=+d3d9 shows the one Direct3DCreate9 and
// GetAdapterIdentifier, and TheGame.MapsNoOpenGlDriverAndWearsTheDesktopsFrame/wine finds Mesa,
// LLVM and the DRI driver in the game's memory without this) and in Debian 13's Qt 6.8.2 (its
// sources: the same call, unguarded). Not mended in Qt as of 6.8.2.
//
// Qt's Windows platform places each new Qt::Window through calcPosition(), which asks
// QWindowsWindow::forcedScreenForGLWindow() whether OpenGL windows must go to another screen
// (QTBUG-50371: an AMD adapter beside an Intel one), whatever the window's surface. That asks
// GpuDescription::detect(), which makes a Direct3D 9 object to read the default adapter's
// identity, and so starts Direct3D 9 in the process (d3d9.dll, with what it asks of the graphics
// driver); under Wine, whose Direct3D runs on OpenGL, the whole OpenGL stack (Mesa's llvmpipe and
// LLVM on a machine without a GPU), for an answer the game never needs. So the game's own
// Direct3DCreate9, linked in before Direct3D's import library (Qt is static in the Windows build,
// and its platform calls the function by name, not through an import pointer), answers that
// there is no Direct3D 9: Qt then knows no adapter and places the window where it would anyway.
// Left out (the race programs' LeaveOut), it hands the call on to Direct3D's own.
#include "qt_workarounds.h"

#include <windows.h>
#include <d3d9.h>

namespace platform::qt_workarounds {

namespace {

bool gpuLeftUnprobed = false;

} // namespace

void LeaveTheGpuUnprobed() {
    gpuLeftUnprobed = true;
}

} // namespace platform::qt_workarounds

extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT sdkVersion) {
    if (platform::qt_workarounds::gpuLeftUnprobed)
        return nullptr;
    using Create = IDirect3D9*(WINAPI*)(UINT);
    const HMODULE direct3D = LoadLibraryW(L"d3d9.dll");
    // Through the generic function type, which GCC lets any function pointer become.
    const FARPROC found = direct3D ? GetProcAddress(direct3D, "Direct3DCreate9") : nullptr;
    const auto create = reinterpret_cast<Create>(reinterpret_cast<void (*)()>(found));
    return create ? create(sdkVersion) : nullptr;
}
