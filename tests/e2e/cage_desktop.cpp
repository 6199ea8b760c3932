// cage 0.1.4 (wlroots 0.15), the kiosk that maximizes every window, on wlroots' headless back
// end with software rendering. cage will not run as root, so it runs as nobody in a directory
// of its own; the game, root, reaches its socket by its path. cage runs one application and ends
// with it: here that is a stand-in that says which socket cage gave it and then waits, so that
// the game comes as any client of the desktop does, as every other desktop's.
#include "kiosk_desktop.h"
#include "process.h"
#include "scratch_directory.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

class CageDesktop : public KioskDesktop {
public:
    CageDesktop() {
        const fs::path& dir = m_scratch.Path();
        ReadWindowsFrom(dir / "cage.log");
        const CompositorDirectories directories = MakeCompositorDirectories(dir, Nobody);
        m_compositorDir = directories.compositor;
        m_clientDir = directories.client;
        const fs::path named = m_compositorDir / "socket";
        // The change of user clears the parent-death signal; setpriv sets it again for cage, and
        // for the stand-in, which cage does not end when it ends.
        m_cage = std::make_unique<Process>(Launch{
            {"setpriv", "--reuid=" + std::to_string(Nobody), "--regid=" + std::to_string(Nobody), "--clear-groups",
             "--pdeathsig=KILL", "cage", "--", "sh", "-c",
             R"(echo "$WAYLAND_DISPLAY" > "$0.part" && mv "$0.part" "$0" && exec setpriv --pdeathsig=KILL sleep infinity)",
             named.string()},
            {{"DISPLAY", std::nullopt},
             {"WAYLAND_DISPLAY", std::nullopt},
             {"HOME", m_compositorDir.string()},
             {"XDG_RUNTIME_DIR", m_compositorDir.string()},
             {"WLR_BACKENDS", "headless"},
             {"WLR_LIBINPUT_NO_DEVICES", "1"},
             {"WLR_RENDERER", "pixman"},
             {"WAYLAND_DEBUG", "server"}},
            dir / "cage.log"});
        std::string socket;
        const bool ready = WaitUntil(
            [&] {
                std::ifstream in(named);
                return m_cage->Running() && std::getline(in, socket) && !socket.empty() &&
                       fs::exists(m_compositorDir / socket);
            },
            20000);
        if (!ready)
            throw std::runtime_error("cage did not start (is it installed? see scripts/install-deps.sh):\n" +
                                     m_cage->Log());
        m_socket = (m_compositorDir / socket).string();
    }

    std::string Name() const override { return "cage"; }

    Environment ClientEnvironment() const override {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", m_socket},
                {"XDG_RUNTIME_DIR", m_clientDir.string()},
                {"DISPLAY", std::nullopt}};
    }

private:
    // Ended in the reverse order: cage, its directory.
    ScratchDirectory m_scratch{"cage"};
    fs::path m_compositorDir, m_clientDir;
    std::unique_ptr<Process> m_cage;
    std::string m_socket;
};

} // namespace

std::unique_ptr<Desktop> StartCage() {
    return std::make_unique<CageDesktop>();
}

} // namespace e2e
