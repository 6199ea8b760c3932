// The game as a screen reader finds it over AT-SPI, on X and on Wayland (sway), with the
// accessibility bus started by the test on a session bus of the test's own: each window its
// own name and description and the role of a window, the pictures of a match named, and each
// message box an alert that is announced when it opens.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "bus.h"
#include "desktop.h"
#include "game_steps.h"
#include "process.h"
#include "scratch_directory.h"

#include <linux/input-event-codes.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace e2e;

// One object of the game's as `screen_reader tree` prints it.
struct Seen {
    int depth = 0;
    std::string role, name, description;
};

std::vector<Seen> ReadTree(const std::string& text) {
    std::vector<Seen> tree;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Seen seen;
        std::string depth;
        std::getline(fields, depth, '\t');
        std::getline(fields, seen.role, '\t');
        std::getline(fields, seen.name, '\t');
        std::getline(fields, seen.description, '\t');
        seen.depth = std::atoi(depth.c_str());
        tree.push_back(seen);
    }
    return tree;
}

// The objects within the window of that name (the window first), or none.
std::vector<Seen> WindowNamed(const std::vector<Seen>& tree, const std::string& name) {
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].depth != 1 || tree[i].name != name)
            continue;
        std::vector<Seen> window = {tree[i]};
        for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > 1; ++j)
            window.push_back(tree[j]);
        return window;
    }
    return {};
}

bool Has(const std::vector<Seen>& objects, const std::string& role, const std::string& name) {
    for (const Seen& seen : objects)
        if (seen.role == role && seen.name == name)
            return true;
    return false;
}

std::string Listed(const std::vector<Seen>& objects) {
    std::string listed;
    for (const Seen& seen : objects)
        listed += "\n  " + std::string(static_cast<std::size_t>(seen.depth) * 2, ' ') + seen.role + " '" + seen.name +
                  "'" + (seen.description.empty() ? "" : " (" + seen.description + ")");
    return listed.empty() ? "\n  (nothing)" : listed;
}

class ScreenReaderOn : public ::testing::TestWithParam<DesktopToStart> {
protected:
    void SetUp() override {
        ASSERT_NO_THROW(m_desktop = GetParam().start()) << GetParam().name << " could not be started";
        // The session bus: the desktop's own where it has one (X's); where it has none (sway),
        // the test brings one.
        m_busAddress = m_desktop->SessionBusAddress();
        if (m_busAddress.empty()) {
            m_bus = std::make_unique<Bus>();
            m_busAddress = m_bus->Address();
        }
        ASSERT_FALSE(m_busAddress.empty());
        // The accessibility bus, as a desktop session starts it, named on the session bus.
        const Environment session = {{"DBUS_SESSION_BUS_ADDRESS", m_busAddress}};
        m_accessibilityBus = std::make_unique<Process>(Launch{{"/usr/libexec/at-spi-bus-launcher"},
                                                              With(m_desktop->ClientEnvironment(), session),
                                                              m_logs.Path() / "launcher"});
        ASSERT_TRUE(WaitUntil(
            [&] {
                return CommandOutput(
                           "DBUS_SESSION_BUS_ADDRESS='" + m_busAddress +
                           "' dbus-send --session --print-reply=literal --reply-timeout=2000 --dest=org.a11y.Bus "
                           "/org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null")
                           .find("unix:") != std::string::npos;
            },
            20000))
            << "the accessibility bus did not start (package at-spi2-core):" << m_accessibilityBus->Log();
        m_listener = std::make_unique<Process>(
            Launch{{SCREEN_READER, "listen", PONDRIGO_APP_ID}, session, m_logs.Path() / "heard"});
        ASSERT_TRUE(WaitUntil([&] { return m_listener->Log().find("listening\n") != std::string::npos; }, 20000))
            << "the screen reader did not start:" << m_listener->Log();
        // The game as a session with a screen reader starts it (Qt's bridge speaks only where
        // one is said to run), in the C locale: the English texts.
        Launch game = GameLaunch(*m_desktop, {{"DBUS_SESSION_BUS_ADDRESS", m_busAddress},
                                              {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                              {"LANG", "C"},
                                              {"LANGUAGE", std::nullopt},
                                              {"LC_ALL", std::nullopt},
                                              {"LC_MESSAGES", std::nullopt}});
        game.log = m_logs.Path() / "game";
        game.logged = Logged::ErrorOnly;
        StartedGame started = StartGame(*m_desktop, game);
        m_game = std::move(started.process);
        ASSERT_TRUE(started.options.has_value()) << "the options window did not appear";
    }

    // The game's windows as the screen reader finds them once `window` is among them.
    std::vector<Seen> TreeWith(const std::string& window) {
        std::vector<Seen> tree;
        WaitUntil(
            [&] {
                tree = ReadTree(CommandOutput("DBUS_SESSION_BUS_ADDRESS='" + m_busAddress +
                                              "' '" SCREEN_READER "' tree " PONDRIGO_APP_ID " 2>/dev/null"));
                return !WindowNamed(tree, window).empty();
            },
            10000);
        return tree;
    }

    // How much the screen reader has heard so far.
    std::size_t Heard() { return m_listener->Log().size(); }
    // Waits for the screen reader to hear of an alert that reads `text`, after it had heard
    // `since`; the line it heard.
    std::string AlertReading(const std::string& text, std::size_t since, int ms = 10000) {
        std::string heard;
        WaitUntil(
            [&] {
                std::istringstream lines(m_listener->Log().substr(since));
                for (std::string line; std::getline(lines, line);)
                    if (line.find("\talert\t") != std::string::npos && line.find(text) != std::string::npos) {
                        heard = line;
                        return true;
                    }
                return false;
            },
            ms);
        return heard;
    }

    // The box on screen answered as a player answers it (game_steps.h).
    void AnswerTheBox() { ASSERT_TRUE(e2e::AnswerTheBox(*m_desktop)) << "no message box, or it was not answered"; }

    ScratchDirectory m_logs{"screen-reader"};
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<Bus> m_bus;
    std::string m_busAddress;
    std::unique_ptr<Process> m_accessibilityBus;
    std::unique_ptr<Process> m_listener;
    std::unique_ptr<Process> m_game;
};

TEST_P(ScreenReaderOn, NamesEveryWindowAndPictureAndHearsEachBoxAsAnAlert) {
    const std::vector<Seen> options = WindowNamed(TreeWith(OptionsTitle), OptionsTitle);
    ASSERT_FALSE(options.empty()) << "the screen reader does not find the options window";
    EXPECT_EQ(options[0].role, "frame") << Listed(options);
    EXPECT_FALSE(options[0].description.empty()) << Listed(options);
    EXPECT_TRUE(Has(options, "label", "Options")) << Listed(options);
    EXPECT_TRUE(Has(options, "push button", "One player")) << Listed(options);
    EXPECT_TRUE(Has(options, "push button", "Two player")) << Listed(options);
    for (const char* car : {"A red car", "A green car", "A black car", "A blue car"})
        EXPECT_TRUE(Has(options, "image", car)) << car << Listed(options);

    // Each box is heard as an alert with its text before the player answers it, as a player
    // who listens does.
    const auto optionsWindow = WaitForToplevel(*m_desktop, OptionsTitle, 0);
    ASSERT_TRUE(optionsWindow.has_value());
    std::size_t since = Heard();
    m_desktop->Click({optionsWindow->client.x + OnePlayerButton.x, optionsWindow->client.y + OnePlayerButton.y});
    for (const char* text : {"The aim of this game is to park your car", "Game speed = "}) {
        EXPECT_FALSE(AlertReading(text, since).empty()) << "no alert that reads '" << text << "' was heard; heard:\n"
                                                        << m_listener->Log().substr(since);
        since = Heard();
        ASSERT_NO_FATAL_FAILURE(AnswerTheBox());
    }

    const std::vector<Seen> one = WindowNamed(TreeWith("One player parking"), "One player parking");
    ASSERT_FALSE(one.empty()) << "the one-player window has not its own name:" << Listed(TreeWith(""));
    EXPECT_EQ(one[0].role, "frame") << Listed(one);
    EXPECT_FALSE(one[0].description.empty()) << Listed(one);
    for (const char* picture : {"Your car (red)", "The computer's car (green)", "The parking bay"})
        EXPECT_TRUE(Has(one, "image", picture)) << picture << Listed(one);

    // The two-player window opens where the one-player window stands: that one goes first.
    const auto oneWindow = WaitForToplevel(*m_desktop, GameTitle, 10000);
    ASSERT_TRUE(oneWindow.has_value());
    m_desktop->Close(*oneWindow);
    ASSERT_TRUE(WaitUntil([&] { return ToplevelsTitled(*m_desktop, GameTitle).empty(); }, 10000));
    since = Heard();
    m_desktop->Click({optionsWindow->client.x + TwoPlayerButton.x, optionsWindow->client.y + TwoPlayerButton.y});
    for (const char* text : {"Game speed = ", "player 1 controls = d:up", "player 2 controls = up:up"}) {
        EXPECT_FALSE(AlertReading(text, since).empty()) << "no alert that reads '" << text << "' was heard; heard:\n"
                                                        << m_listener->Log().substr(since);
        since = Heard();
        ASSERT_NO_FATAL_FAILURE(AnswerTheBox());
    }
    const std::vector<Seen> two = WindowNamed(TreeWith("Two player match"), "Two player match");
    ASSERT_FALSE(two.empty()) << "the two-player window has not its own name:" << Listed(TreeWith(""));
    EXPECT_EQ(two[0].role, "frame") << Listed(two);
    EXPECT_FALSE(two[0].description.empty()) << Listed(two);
    for (const char* picture : {"Player 1's car (green)", "Player 2's car (red)"})
        EXPECT_TRUE(Has(two, "image", picture)) << picture << Listed(two);

    // A crash reaches the screen reader as its box does: player 1 drives the green car from its
    // start right above the red car's, then down onto it.
    const auto twoWindow = WaitForToplevel(*m_desktop, GameTitle, 10000);
    ASSERT_TRUE(twoWindow.has_value());
    since = Heard();
    m_desktop->Activate(*twoWindow);
    m_desktop->TapKey(KEY_V, 38);
    m_desktop->TapKey(KEY_C, 24);
    EXPECT_FALSE(AlertReading("Bang! You flop!", since).empty()) << "the crash was not heard as an alert; heard:\n"
                                                                 << m_listener->Log().substr(since);
    ASSERT_NO_FATAL_FAILURE(AnswerTheBox());
}

const DesktopToStart XAndSway[] = {DesktopNamed("x"), DesktopNamed("sway")};
INSTANTIATE_TEST_SUITE_P(Desktops, ScreenReaderOn, ::testing::ValuesIn(XAndSway),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
