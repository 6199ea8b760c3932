#pragma once

// The game's own account of what it says to a Wayland compositor (WAYLAND_DEBUG=client, on its
// standard error), read as it is written; on X the same file holds the rest of what the game
// writes there.

#include "log_follower.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// What the game's protocol log says: each toplevel it made, with its title and the sizes the
// compositor asked of it, in order; the keymaps it was given; and whatever else it wrote to
// standard error.
struct ProtocolLog {
    struct Window {
        std::string title;
        // The app id it gave (xdg_toplevel.set_app_id), by which a desktop finds its entry.
        std::string appId;
        std::vector<std::pair<int, int>> configures;
        bool destroyed = false;
        // Requests that the compositor activate the window (xdg-activation), which a compositor
        // may take as a call for attention.
        int activationRequests = 0;
        // The window geometries the game set, in order: the size it answered each configure with.
        std::vector<std::pair<int, int>> geometries;

        // Whether the compositor has asked it for a size well beyond any of the game's windows
        // (a maximize or a fullscreen granted): more than 400 x 300.
        bool AskedToGrow() const {
            return std::any_of(configures.begin(), configures.end(),
                               [](const auto& size) { return size.first > 400 || size.second > 300; });
        }
    };
    std::vector<Window> toplevels;
    std::vector<int> keymapSizes;
    // The keyboard's group (layout) of each modifiers event: a keymap of two layouts is
    // switched this way.
    std::vector<int> keyboardGroups;
    std::vector<std::string> otherLines;
    std::vector<std::string> lines;
    // The keys the game was told of as released: the line of the log and the evdev code.
    std::vector<std::pair<std::size_t, int>> keyReleases;
    // Per xdg_surface: each configure it was sent (the line and the serial), the serials the
    // game answered, and whether the game has destroyed it.
    struct Surface {
        std::vector<std::pair<std::size_t, std::string>> configures;
        std::set<std::string> acked;
        bool destroyed = false;
    };
    std::map<std::string, Surface> surfaces;

    std::vector<std::string> LastLines(std::size_t count) const {
        return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
    }
    // The last `count` lines that hold `text`, for a failure message.
    std::vector<std::string> LinesWith(const std::string& text, std::size_t count) const {
        std::vector<std::string> found;
        for (auto line = lines.rbegin(); line != lines.rend() && found.size() < count; ++line)
            if (line->find(text) != std::string::npos)
                found.insert(found.begin(), *line);
        return found;
    }

    // Takes the log's next line.
    void Feed(const std::string& line);
    // The toplevels titled exactly `title`, in the order the game made them.
    std::vector<Window> Titled(const std::string& title) const;
    // Lines of standard error about the display connection (Qt's warnings, libwayland's errors).
    std::vector<std::string> ProtocolComplaints() const;

private:
    std::map<std::string, std::size_t> m_live;         // xdg_toplevel id -> index in toplevels
    std::map<std::string, std::string> m_surfaceOf;    // xdg_surface id -> wl_surface id
    std::map<std::string, std::size_t> m_onSurface;    // wl_surface id -> index in toplevels
    std::map<std::string, std::size_t> m_ofRole;       // xdg_surface id -> index in toplevels
};

// The game's protocol log, parsed as it grows.
class GrowingLog {
public:
    explicit GrowingLog(std::filesystem::path file) : m_lines(std::move(file)) {}

    const ProtocolLog& Read() {
        for (const std::string& line : m_lines.NewLines())
            m_log.Feed(line);
        return m_log;
    }

private:
    LogFollower m_lines;
    ProtocolLog m_log;
};

// Lines for a failure message, each on its own indented line.
std::string Joined(const std::vector<std::string>& lines);

} // namespace e2e
