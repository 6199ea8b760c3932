// weston 10's kiosk shell, which makes every window fullscreen, on weston's headless back end.
#include "kiosk_desktop.h"
#include "process.h"
#include "scratch_directory.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// The constructor returns only once weston's socket exists, so a client can connect as soon as it
// has the desktop.
class WestonKioskDesktop : public KioskDesktop {
public:
    WestonKioskDesktop() {
        ReadWindowsFrom(m_runtimeDir.Path() / "weston.log");
        // WAYLAND_DEBUG=server makes weston print its protocol traffic, which lands in the same
        // weston.log that ReadWindowsFrom was given. An idle time of 0 keeps weston from ever
        // going idle during a long test.
        m_weston = std::make_unique<Process>(Launch{
            {"weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so", "--socket=" + m_socket,
             "--idle-time=0"},
            {{"DISPLAY", std::nullopt},
             {"WAYLAND_DISPLAY", std::nullopt},
             {"XDG_RUNTIME_DIR", m_runtimeDir.Path().string()},
             {"WAYLAND_DEBUG", "server"}},
            m_runtimeDir.Path() / "weston.log"});
        // A weston that exits early never satisfies this, even if it left a socket file behind.
        // The throw still destroys the members already built.
        if (!WaitUntil([&] { return m_weston->Running() && std::filesystem::exists(m_runtimeDir.Path() / m_socket); },
                       20000))
            throw std::runtime_error("weston did not open its socket (is it installed? see scripts/install-deps.sh):\n" +
                                     m_weston->Log());
    }

    std::string Name() const override { return "weston_kiosk_shell"; }

    // Wayland clients look for the socket at XDG_RUNTIME_DIR/WAYLAND_DISPLAY, so both must match
    // what weston was started with.
    Environment ClientEnvironment() const override {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", m_socket},
                {"XDG_RUNTIME_DIR", m_runtimeDir.Path().string()},
                {"DISPLAY", std::nullopt}};
    }

private:
    // Ended in the reverse order: weston, its directory.
    ScratchDirectory m_runtimeDir{"weston-kiosk"};
    const std::string m_socket = "pondrigo-kiosk";
    std::unique_ptr<Process> m_weston;
};

} // namespace

std::unique_ptr<Desktop> StartWestonKiosk() {
    return std::make_unique<WestonKioskDesktop>();
}

} // namespace e2e
