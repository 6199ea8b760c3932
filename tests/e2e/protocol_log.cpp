/*
 * Builds a record of windows, surfaces and keyboard events from a Wayland debug log, one line at a
 * time. Feed() must get the lines in the order they were written: a line names objects by id, and
 * the private maps, filled by earlier lines, lead from such an id to an index in toplevels. The
 * queries then only filter what has been gathered.
 */
#include "protocol_log.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

namespace e2e {

void ProtocolLog::Feed(const std::string& line) {
    // In these patterns "-> " marks a request the game sent, while "] ", the end of the time
    // stamp, stands right before an event it received. The re delimiter is needed where a pattern
    // itself holds a parenthesis followed by a quote.
    static const std::regex created(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
    static const std::regex titled(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
    static const std::regex appId(R"re(-> xdg_toplevel@(\d+)\.set_app_id\("(.*)"\))re");
    static const std::regex configured(R"(\] xdg_toplevel@(\d+)\.configure\((\d+), (\d+),)");
    static const std::regex destroyed(R"(-> xdg_toplevel@(\d+)\.destroy\(\))");
    static const std::regex keymap(R"(\] wl_keyboard@\d+\.keymap\(\d+, fd \d+, (\d+)\))");
    static const std::regex modifiers(R"(\] wl_keyboard@\d+\.modifiers\(\d+, \d+, \d+, \d+, (\d+)\))");
    static const std::regex trace(R"(^\[\s*\d+\.\d+\])");
    static const std::regex role(R"(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))");
    static const std::regex toplevelOf(R"(-> xdg_surface@(\d+)\.get_toplevel\()");
    static const std::regex activate(R"re(-> xdg_activation_v1@\d+\.activate\(".*", wl_surface@(\d+)\))re");
    static const std::regex keyReleased(R"(\] wl_keyboard@\d+\.key\(\d+, \d+, (\d+), 0\))");
    static const std::regex surfaceConfigured(R"(\] xdg_surface@(\d+)\.configure\((\d+)\))");
    static const std::regex acked(R"(-> xdg_surface@(\d+)\.ack_configure\((\d+)\))");
    static const std::regex surfaceDestroyed(R"(-> xdg_surface@(\d+)\.destroy\(\))");
    static const std::regex keyboardEnter(R"(\] wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),)");
    static const std::regex keyboardLeave(R"(\] wl_keyboard@\d+\.leave\(\d+, wl_surface@(\d+)\))");
    static const std::regex geometry(R"(-> xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
    std::smatch m;
    lines.push_back(line);
    // A line with no time stamp in front isn't protocol trace but something else written to the
    // same stream. For the rest the first matching branch wins, and a branch whose id is unknown
    // lets the line fall through.
    if (!std::regex_search(line, trace)) {
        if (!line.empty())
            otherLines.push_back(line);
    } else if (std::regex_search(line, m, keyboardEnter) && m_onSurface.count(m[1])) {
        toplevels[m_onSurface[m[1]]].hasKeyboard = true;
    } else if (std::regex_search(line, m, keyboardLeave) && m_onSurface.count(m[1])) {
        toplevels[m_onSurface[m[1]]].hasKeyboard = false;
    } else if (std::regex_search(line, m, keyReleased)) {
        // The line is already in `lines`, so its index is size() - 1. The pattern's closing 0 is
        // the key state for released.
        keyReleases.emplace_back(lines.size() - 1, std::stoi(m[1]));
    } else if (std::regex_search(line, m, surfaceConfigured)) {
        // The serial stays text, as in `acked`, so the two can be compared directly.
        surfaces[m[1]].configures.emplace_back(lines.size() - 1, m[2]);
    } else if (std::regex_search(line, m, acked)) {
        surfaces[m[1]].acked.insert(m[2]);
    } else if (std::regex_search(line, m, surfaceDestroyed)) {
        surfaces[m[1]].destroyed = true;
    } else if (std::regex_search(line, m, created)) {
        // The index is taken before the push_back below, so it is the new element's: with two
        // toplevels recorded, the third gets 2. Indices stay good when the vector grows, where
        // pointers would not.
        m_live[m[1]] = toplevels.size();
        std::smatch of;
        if (std::regex_search(line, of, toplevelOf)) {
            // Joins two lines: after get_xdg_surface made xdg_surface@30 for wl_surface@28,
            // get_toplevel on 30 ties surface 28 to this toplevel, so that events naming only the
            // wl_surface find it.
            m_ofRole[of[1]] = toplevels.size();
            if (m_surfaceOf.count(of[1]))
                m_onSurface[m_surfaceOf[of[1]]] = toplevels.size();
        }
        toplevels.push_back({});
    } else if (std::regex_search(line, m, geometry) && m_ofRole.count(m[1])) {
        // The count() in the condition matters: operator[] on an unknown id would insert index 0
        // and credit the first toplevel.
        toplevels[m_ofRole[m[1]]].geometries.emplace_back(std::stoi(m[2]), std::stoi(m[3]));
    } else if (std::regex_search(line, m, role)) {
        m_surfaceOf[m[1]] = m[2];
    } else if (std::regex_search(line, m, activate) && m_onSurface.count(m[1])) {
        ++toplevels[m_onSurface[m[1]]].activationRequests;
    } else if (std::regex_search(line, m, titled) && m_live.count(m[1])) {
        // The match is greedy up to the last quote and parenthesis, so quotes inside a title are
        // kept. A later title replaces the earlier one.
        toplevels[m_live[m[1]]].title = m[2];
    } else if (std::regex_search(line, m, appId) && m_live.count(m[1])) {
        toplevels[m_live[m[1]]].appId = m[2];
    } else if (std::regex_search(line, m, configured) && m_live.count(m[1])) {
        // A size of 0 x 0, by which a compositor leaves the choice to the program, is recorded
        // like the others.
        toplevels[m_live[m[1]]].configures.emplace_back(std::stoi(m[2]), std::stoi(m[3]));
    } else if (std::regex_search(line, m, destroyed) && m_live.count(m[1])) {
        toplevels[m_live[m[1]]].destroyed = true;
        // Wayland ids are reused, so the id is forgotten here, while the toplevel keeps its place
        // and its data.
        m_live.erase(m[1]);
    } else if (std::regex_search(line, m, keymap)) {
        keymapSizes.push_back(std::stoi(m[1]));
    } else if (std::regex_search(line, m, modifiers)) {
        keyboardGroups.push_back(std::stoi(m[1]));
    }
}

std::vector<ProtocolLog::Window> ProtocolLog::Titled(const std::string& title) const {
    // Copies: lines fed later don't change what was returned.
    std::vector<Window> found;
    std::copy_if(toplevels.begin(), toplevels.end(), std::back_inserter(found),
                 [&](const Window& w) { return w.title == title; });
    return found;
}

std::vector<std::string> ProtocolLog::ProtocolComplaints() const {
    // Matched anywhere in the line and in either case, but only against lines outside the trace,
    // nearly all of which would match.
    static const std::regex about(R"(wayland|protocol|wl_|xdg_|xcb)", std::regex::icase);
    std::vector<std::string> found;
    std::copy_if(otherLines.begin(), otherLines.end(), std::back_inserter(found),
                 [](const std::string& line) { return std::regex_search(line, about); });
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    // Each line brings its own newline in front, so the result can follow a heading directly; no
    // lines give an empty string.
    std::ostringstream text;
    for (const auto& line : lines)
        text << "\n  " << line;
    return text.str();
}

} // namespace e2e
