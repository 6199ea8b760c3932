// The Windows build on a screen of 144 and of 192 dpi (150% and 200%), under Wine on Xvfb with
// openbox: every window's client area is its 4680 x 3195 twips at that density, and every
// picture is drawn by whole screen pixels, each screen pixel the colour of a picture pixel that
// it overlaps, never a blend of two. Wine takes the density from the prefix's registry
// (HKCU\Control Panel\Desktop, LogPixels) as Windows does from its display settings, so these
// tests have a prefix of their own, whose density each sets before it starts the game.
#include "desktop.h"
#include "game_steps.h"
#include "process.h"
#include "sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::Point;

struct Density {
    const char* name;
    int dpi;
    // 1440 twips an inch: 4680 x 3195 twips at this density. At 144 dpi the height is 319.5
    // pixels, which Windows' client area cannot be: it is 320, the half rounded to the even
    // neighbour, as the game rounds every half.
    int width, height;
};

void PrintTo(const Density& density, std::ostream* out) {
    *out << density.dpi << " dpi";
}

const Density Densities[] = {
    {"at144dpi", 144, 468, 320},
    {"at192dpi", 192, 624, 426},
};

// A picture of the game at its place in a window, in the window's own (96 dpi) pixels.
struct Placed {
    const char* what;
    const e2e::Sprite* picture;
    Point at;
};

class ScaledUnderWine : public ::testing::TestWithParam<Density> {
protected:
    void SetUp() override {
        ASSERT_NO_THROW(m_desktop = e2e::StartWineIn(WINE_SCALED_PREFIX)) << "Wine's desktop could not be started";
        // The density the game finds when it starts, as Windows' display settings leave it.
        e2e::Process set({{WINE, "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                           "/d", std::to_string(GetParam().dpi), "/f"},
                          m_desktop->ClientEnvironment()});
        ASSERT_EQ(set.WaitForExit(120000), 0) << "reg add LogPixels failed: " << set.Log();
        m_game = std::make_unique<e2e::Process>(e2e::GameLaunch(*m_desktop));
        const auto options = e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 60000);
        ASSERT_TRUE(options.has_value()) << "the options window did not appear" << Windows();
    }
    void TearDown() override {
        m_game.reset();
        m_desktop.reset();
    }

    double Scale() const { return GetParam().dpi / 96.0; }

    // A point of a window's own pixels, on the screen.
    Point OnScreen(const e2e::Toplevel& window, Point at) const {
        return {window.client.x + static_cast<int>(std::floor(at.x * Scale())),
                window.client.y + static_cast<int>(std::floor(at.y * Scale()))};
    }

    std::string Windows() {
        std::ostringstream text;
        text << "\nwindows on screen:";
        for (const e2e::Toplevel& window : m_desktop->Toplevels())
            text << " '" << window.title << "' " << window.client.width << "x" << window.client.height;
        text << (m_game && m_game->Running() ? "; the game runs" : "; the game has ended");
        return text.str();
    }

    // Opens a mode's window from the options window, as a player does, its load boxes answered.
    std::optional<e2e::Toplevel> OpenMode(Point button, int loadMessages) {
        const auto options = e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 0);
        if (!options)
            return std::nullopt;
        m_desktop->Click(OnScreen(*options, button));
        for (int message = 0; message < loadMessages; ++message)
            if (!e2e::AnswerTheBox(*m_desktop)) {
                ADD_FAILURE() << "load box " << message << " was not answered" << Windows();
                return std::nullopt;
            }
        return e2e::WaitForToplevel(*m_desktop, e2e::GameTitle, 20000);
    }

    // Where the picture's drawing differs from the picture scaled by whole pixels: every screen
    // pixel of its place shows the colour of one of the picture's pixels that it overlaps (the
    // window's background, the colour of the client area's first pixel, where that pixel is
    // transparent or outside the picture), never a blend of two. At 150% a picture's pixel covers
    // one or two screen pixels each way; which of two neighbours takes a screen pixel that both
    // overlap is the drawing's to choose. "" where it does not differ.
    std::string Misdrawn(const e2e::Toplevel& window, const Placed& placed) {
        const e2e::Sprite& picture = *placed.picture;
        std::vector<std::optional<std::uint32_t>> pixels(static_cast<std::size_t>(picture.width * picture.height));
        for (const auto& p : picture.opaque)
            pixels[static_cast<std::size_t>(p.y * picture.width + p.x)] = p.rgb;
        const double scale = Scale();
        const double left = placed.at.x * scale, top = placed.at.y * scale;
        const double right = left + picture.width * scale, bottom = top + picture.height * scale;
        const e2e::Shot shot = m_desktop->ScreenshotOf(window.client);
        const std::uint32_t background = shot.At(0, 0);
        // The picture's pixels (-1 or the size: outside it) that the screen pixels from `from`
        // to `from` + 1 overlap, along one axis.
        const auto overlapped = [&](int from, double start, int size) {
            const int first = static_cast<int>(std::floor((from - start) / scale));
            const int last = static_cast<int>(std::ceil((from + 1 - start) / scale)) - 1;
            return std::pair{std::clamp(first, -1, size), std::clamp(last, -1, size)};
        };
        const auto colour = [&](int px, int py) {
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                return background;
            return pixels[static_cast<std::size_t>(py * picture.width + px)].value_or(background);
        };
        const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(right));
        const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(bottom));
        int wrong = 0;
        std::ostringstream text;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto [firstX, lastX] = overlapped(x, left, picture.width);
                const auto [firstY, lastY] = overlapped(y, top, picture.height);
                bool found = false;
                for (int py = firstY; py <= lastY && !found; ++py)
                    for (int px = firstX; px <= lastX && !found; ++px)
                        found = shot.At(x, y) == colour(px, py);
                if (!found && wrong++ < 4)
                    text << " screen pixel " << x << "," << y << " is " << std::hex << shot.At(x, y) << std::dec
                         << ", none of the picture's pixels " << firstX << ".." << lastX << ", " << firstY << ".."
                         << lastY << ";";
            }
        if (wrong == 0)
            return {};
        std::ostringstream all;
        all << placed.what << ": " << wrong << " of " << (x1 - x0) * (y1 - y0) << " pixels of " << x1 - x0 << " x "
            << y1 - y0 << " at " << x0 << "," << y0 << " are not the picture's:" << text.str() << "\n";
        return all.str();
    }

    // Waits for every picture to show as it should, answering any box that comes (the computer's
    // car may crash into the player's); what still differed at the end, or "".
    std::string WaitUntilDrawnWhole(const e2e::Toplevel& window, const std::vector<Placed>& pictures, int ms = 10000) {
        std::string differs;
        e2e::WaitUntil(
            [&] {
                differs.clear();
                if (!e2e::ToplevelsTitled(*m_desktop, e2e::BoxTitle).empty()) {
                    differs = "a box stood over the window";
                    e2e::AnswerTheBox(*m_desktop);
                    return false;
                }
                for (const Placed& placed : pictures)
                    differs += Misdrawn(window, placed);
                return differs.empty();
            },
            ms);
        return differs;
    }

    std::unique_ptr<e2e::Desktop> m_desktop;
    std::unique_ptr<e2e::Process> m_game;

    static inline const e2e::Sprite red = e2e::LoadPicture("red_car.gif"), green = e2e::LoadPicture("green_car.gif"),
                                    black = e2e::LoadPicture("black_car.gif"), blue = e2e::LoadPicture("blue_car.gif"),
                                    bay = e2e::LoadPicture("bay.gif");
};

TEST_P(ScaledUnderWine, EveryWindowIsItsTwipsAtTheScreensDensity) {
    const Density& density = GetParam();
    const auto options = e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 0);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->client.width, density.width) << "the options window";
    EXPECT_EQ(options->client.height, density.height) << "the options window";

    const auto twoPlayer = OpenMode(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_TRUE(twoPlayer.has_value()) << "the two-player window did not open" << Windows();
    EXPECT_EQ(twoPlayer->client.width, density.width) << "the two-player window";
    EXPECT_EQ(twoPlayer->client.height, density.height) << "the two-player window";
    // Closed, so that the one-player window is the one game window on screen.
    m_desktop->Close(*twoPlayer);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::ToplevelsTitled(*m_desktop, e2e::GameTitle).empty(); }, 10000));

    const auto onePlayer = OpenMode(e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
    ASSERT_TRUE(onePlayer.has_value()) << "the one-player window did not open" << Windows();
    EXPECT_EQ(onePlayer->client.width, density.width) << "the one-player window";
    EXPECT_EQ(onePlayer->client.height, density.height) << "the one-player window";
}

TEST_P(ScaledUnderWine, ThePicturesAreScaledByWholePixels) {
    const auto options = e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 0);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(WaitUntilDrawnWhole(*options, {{"the red car", &red, {16, 72}},
                                             {"the green car", &green, {96, 72}},
                                             {"the black car", &black, {176, 72}},
                                             {"the blue car", &blue, {264, 72}}}),
              "")
        << "in the options window";

    const auto twoPlayer = OpenMode(e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
    ASSERT_TRUE(twoPlayer.has_value()) << "the two-player window did not open" << Windows();
    EXPECT_EQ(WaitUntilDrawnWhole(*twoPlayer, {{"player 2's red car", &red, {264, 168}},
                                               {"player 1's green car", &green, {8, 8}}}),
              "")
        << "in the two-player window";
    m_desktop->Close(*twoPlayer);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::ToplevelsTitled(*m_desktop, e2e::GameTitle).empty(); }, 10000));

    // The player's car starts at 4000, 2500 twips: 267, 167 of the window's pixels, which at 150%
    // falls between two screen pixels. The computer's car jumps about, now and then over the
    // bay or the player's car, or crashes into it: the pictures are looked at until it stands
    // clear of both.
    const auto onePlayer = OpenMode(e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
    ASSERT_TRUE(onePlayer.has_value()) << "the one-player window did not open" << Windows();
    EXPECT_EQ(WaitUntilDrawnWhole(*onePlayer, {{"the bay", &bay, {130, 10}}, {"the player's red car", &red, {267, 167}}},
                                  20000),
              "")
        << "in the one-player window";
}

INSTANTIATE_TEST_SUITE_P(, ScaledUnderWine, ::testing::ValuesIn(Densities),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
