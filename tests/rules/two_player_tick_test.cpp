#include "rules/two_player_tick.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using rules::CarSprite;
using rules::TwoPlayerTick;

namespace {

CarSprite At(float left, float top) {
    return CarSprite{left, top, 510, 570};
}

// The two-player window's start places: red at the bottom right, green at the top left.
const CarSprite RedStart = At(3960, 2520);
const CarSprite GreenStart = At(120, 120);

struct TickCase {
    const char* name;
    CarSprite red, green;
    bool crash;
    CarSprite redAfter, greenAfter;
};

void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

::testing::AssertionResult SamePlace(const CarSprite& car, const CarSprite& expected) {
    if (car.left == expected.left && car.top == expected.top)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << car.left << "," << car.top << ", not " << expected.left << ","
                                         << expected.top;
}

class TwoPlayerTickTable : public ::testing::TestWithParam<TickCase> {};

// The window's answer to a crash: the cars go back to their start places.
TEST_P(TwoPlayerTickTable, CrashTestThenBoundaryRule) {
    const TickCase& c = GetParam();
    CarSprite red = c.red, green = c.green;
    std::optional<std::pair<CarSprite, CarSprite>> crashedAt;
    TwoPlayerTick(red, green, [&] {
        EXPECT_FALSE(crashedAt.has_value()) << "one crash a tick";
        crashedAt = std::pair{red, green};
        red = RedStart;
        green = GreenStart;
    });
    ASSERT_EQ(crashedAt.has_value(), c.crash);
    if (crashedAt) {
        EXPECT_TRUE(SamePlace(crashedAt->first, c.red)) << "the crash is told with the cars where they stood";
        EXPECT_TRUE(SamePlace(crashedAt->second, c.green)) << "the crash is told with the cars where they stood";
    }
    EXPECT_TRUE(SamePlace(red, c.redAfter)) << "red";
    EXPECT_TRUE(SamePlace(green, c.greenAfter)) << "green";
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, TwoPlayerTickTable,
    ::testing::Values(
        TickCase{"AtTheStartPlaces", RedStart, GreenStart, false, RedStart, GreenStart},
        TickCase{"Overlapping", At(2000, 1000), At(2100, 1100), true, RedStart, GreenStart},
        TickCase{"OverlappingOffTheField", At(-40, 120), At(-130, -130), true, RedStart, GreenStart},
        // 520 apart across, where the cars stand when the tick tests them: no crash; the
        // boundary rule then puts red back on top of green, and the next tick crashes.
        TickCase{"ApartUntilPutBack", At(-400, 120), At(120, 120), false, At(120, 120), At(120, 120)},
        TickCase{"ApartAndOffTheField", At(4300, 2700), At(-100, -100), false, At(4150, 2520), At(120, 120)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwoPlayerTick, TheBoundaryRuleTakesTheCarsWhereTheCrashLeftThem) {
    CarSprite red = At(2000, 1000), green = At(2000, 1000);
    TwoPlayerTick(red, green, [&] {
        red = At(5000, 3000);
        green = At(-300, -300);
    });
    EXPECT_TRUE(SamePlace(red, At(4150, 2520)));
    EXPECT_TRUE(SamePlace(green, At(120, 120)));
}

} // namespace
