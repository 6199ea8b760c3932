/*
 * Builds the window list by replaying the compositor's logged requests: Toplevels() feeds the
 * lines it gets into m_live and m_geometries, which carry over between calls, then lists what they
 * hold. The input, screenshot and window-state calls all end in Refuse(), which throws.
 */
#include "kiosk_desktop.h"

#include <regex>
#include <stdexcept>

namespace e2e {

std::vector<Toplevel> KioskDesktop::Toplevels() {
    // Requests as the compositor's side writes them: "[time] object.request(...)", without the
    // arrow that marks its events.
    static const std::regex made(R"(\]\s*xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
    // The delimiter re is needed because the pattern itself holds )", which would end a plain raw
    // string.
    static const std::regex titled(R"re(\]\s*xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
    static const std::regex destroyed(R"(\]\s*xdg_toplevel@(\d+)\.destroy\(\))");
    static const std::regex geometry(
        R"(\]\s*xdg_surface@(\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))");
    if (!m_log)
        return {};
    std::smatch m;
    for (const std::string& line : m_log->NewLines()) {
        if (line.find("xdg_") == std::string::npos)
            continue;
        // A get_toplevel on xdg_surface@7 making xdg_toplevel@8 stores m_live["8"] = {"", "7"};
        // assigning also clears the title left by an earlier object of that number.
        if (std::regex_search(line, m, made))
            m_live[m[2]] = {"", m[1]};
        else if (std::regex_search(line, m, titled) && m_live.count(m[1]))
            m_live[m[1]].title = m[2];
        else if (std::regex_search(line, m, destroyed))
            m_live.erase(m[1]);
        else if (std::regex_search(line, m, geometry))
            m_geometries[m[1]] = {0, 0, std::stoi(m[4]), std::stoi(m[5])};
    }
    // The surface number links a window to its geometry; one that has set none yet is listed with
    // an empty Area.
    std::vector<Toplevel> windows;
    for (const auto& [toplevel, seen] : m_live)
        if (!seen.title.empty())
            windows.push_back({"xdg_toplevel@" + toplevel, seen.title,
                               m_geometries.count(seen.surface) ? m_geometries[seen.surface] : Area{}});
    return windows;
}

void KioskDesktop::Refuse(const std::string& what) const {
    throw std::logic_error(Name() + " as the tests run it takes no " + what);
}

void KioskDesktop::Click(Point) { Refuse("click"); }
void KioskDesktop::Activate(const Toplevel&) { Refuse("click"); }
void KioskDesktop::KeyDown(int) { Refuse("key"); }
void KioskDesktop::KeyUp(int) { Refuse("key"); }
void KioskDesktop::SetKeyboardLayout(const std::string&) { Refuse("keyboard layout"); }
// No return is needed, as Refuse() is [[noreturn]].
Shot KioskDesktop::Screenshot() { Refuse("screenshot"); }
void KioskDesktop::Maximize(const Toplevel&) { Refuse("maximize: it sizes every window itself"); }
void KioskDesktop::Fullscreen(const Toplevel&) { Refuse("fullscreen: it sizes every window itself"); }
void KioskDesktop::Close(const Toplevel&) { Refuse("close"); }

} // namespace e2e
