/*
 * Checks when two cars crash, and the two whole-number calculations behind it. Each car is reduced
 * to a centre on each axis, and the cars crash only if their centres are nearer than the contact
 * distance on both axes at once. The table tries whole pairs of cars, in both orders, from the
 * field out to infinity. The later tests pin the rounding, where a difference of one decides
 * between a touch and a crash.
 */
#include "rules/collision.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using rules::AxisCentre;
using rules::CarsCollide;
using rules::CarSprite;
using rules::ContactDistance;

namespace {

struct CrashCase {
    const char* name;
    CarSprite first, second;
    bool crash;
};

// GoogleTest finds this overload by its argument type and prints the case's name in a failure, not
// the bytes of the struct.
void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// With this size for both cars the contact distance is 510 across and 570 down.
CarSprite Car(float left, float top) {
    return CarSprite{left, top, 510, 570};
}

class CarsCollideTable : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CarsCollideTable, SameAnswerWhicheverCarComesFirst) {
    const CrashCase& c = GetParam();
    EXPECT_EQ(CarsCollide(c.first, c.second), c.crash);
    EXPECT_EQ(CarsCollide(c.second, c.first), c.crash);
}

// The comparison is strict. Lefts of 1000 and 1509 give centres 1255 and 1764, 509 apart, which is
// under 510; a left of 1510 makes it exactly 510, and touching edges are no crash. Lefts of 30000
// and -30000 give centres that fit 16 bits but lie 60000 apart, so the difference needs a wider
// type.
INSTANTIATE_TEST_SUITE_P(
    Overlap, CarsCollideTable,
    ::testing::Values(CrashCase{"SamePlace", Car(1000, 1000), Car(1000, 1000), true},
                      CrashCase{"OneTwipOverlapBothWays", Car(1000, 1000), Car(1509, 1569), true},
                      CrashCase{"BottomEdgeOnTopEdge", Car(1000, 1000), Car(1000, 1570), false},
                      CrashCase{"EdgesTouchAcross", Car(1000, 1000), Car(1510, 1000), false},
                      CrashCase{"CornersTouch", Car(1000, 1000), Car(1510, 1570), false},
                      CrashCase{"FarApartVerticallyWhateverAcross", Car(1000, 0), Car(1000, 2520), false},
                      CrashCase{"TwoPlayerStartPlaces", Car(3960, 2520), Car(120, 120), false},
                      CrashCase{"LeftDistance500", Car(120, 120), Car(620, 120), true},
                      CrashCase{"LeftDistance560", Car(60, 120), Car(620, 120), false},
                      CrashCase{"OffTheFieldStillTested", Car(-40, 120), Car(-130, -130), true},
                      // The 16-bit centres would overflow here; the geometric answer stands.
                      CrashCase{"MillionApart", Car(1000000, 1000000), Car(-1000000, -1000000), false},
                      CrashCase{"MillionOnOneAxisOnly", Car(1000, 1000000), Car(1000, 1000), false},
                      CrashCase{"BothAtTheSameFarPlace", Car(1000000, -1000000), Car(1000000, -1000000), true},
                      CrashCase{"FarButOverlapping", Car(-1000000, 40000), Car(-999700, 40300), true},
                      CrashCase{"DifferenceBeyond16BitsFromInRangeCentres", Car(30000, 0), Car(-30000, 0), false},
                      // Places no play makes, found by the rules fuzzer: centres beyond any integer
                      // saturate far off, a NaN place counts as centre 0.
                      CrashCase{"BeyondEvery64BitCentre", Car(-9.3e18f, 0), Car(1000, 0), false},
                      CrashCase{"InfinityAndTheField", Car(Infinity, 1000), Car(1000, 1000), false},
                      CrashCase{"BothAtInfinity", Car(Infinity, -Infinity), Car(Infinity, -Infinity), true},
                      CrashCase{"OppositeInfinities", Car(Infinity, 0), Car(-Infinity, 0), false},
                      CrashCase{"NotANumberAtCentreZero", Car(NaN, NaN), Car(-200, -200), true},
                      CrashCase{"NotANumberFarFromCentreZero", Car(NaN, NaN), Car(1000, 1000), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarsCollide, WideCarsUseTheRoundedSumForTheThreshold) {
    // Two widths of 511: each centre adds 255, the threshold is 511 (not 510).
    CarSprite first{0, 0, 511, 570};
    CarSprite second{510, 0, 511, 570};
    EXPECT_EQ(ContactDistance(511, 511), 511);
    EXPECT_TRUE(CarsCollide(first, second)); // centres 255 and 765: 510 < 511
    // The second centre moves to 766, now 511 from the first. That equals the threshold, so the
    // cars only touch.
    second.left = 511;
    EXPECT_FALSE(CarsCollide(first, second));
}

TEST(CarsCollide, ReadsSizesFromTheRecords) {
    CarSprite first{0, 0, 510, 570};
    CarSprite second{0, 600, 510, 570};
    // Centres 285 and 885 are 600 apart, beyond the threshold of 570.
    EXPECT_FALSE(CarsCollide(first, second));
    first.height = 700; // centres 350 and 885 are 535 apart, under the new threshold 635
    second.height = 570;
    EXPECT_TRUE(CarsCollide(first, second));
}

struct CentreCase {
    float position, size;
    int centre;
};

// Rounding happens twice. The size is rounded and halved with the remainder dropped, so 571 gives
// 285; then the position is added and the sum rounded. A position of 0.5 makes 285.5, which goes
// to the even 286, and 1.5 makes 286.5, which goes to 286 as well.
TEST(AxisCentre, RoundsHalvesToEven) {
    const CentreCase cases[] = {
        {0, 570, 285},    {0.5f, 570, 286}, {1.5f, 570, 286},  {2.5f, 570, 288}, {0, 571, 285},     {0, 570.5f, 285},
        {0, 571.5f, 286}, {0, 511, 255},    {-1.5f, 570, 284}, {120, 510, 375},  {3960, 510, 4215}, {-0.5f, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisCentre(c.position, c.size), c.centre) << c.position << " + " << c.size;
}

// Centres are held to the 16-bit range. If they wrapped round instead, a car far away could seem
// to stand on the field.
TEST(AxisCentre, SaturatesInsteadOfWrappingFarOffTheField) {
    EXPECT_EQ(AxisCentre(1000000, 570), 32767);
    EXPECT_EQ(AxisCentre(-1000000, 570), -32768);
    // 32482 + 285 is exactly 32767, the largest centre there is.
    EXPECT_EQ(AxisCentre(32482, 570), 32767);
    EXPECT_EQ(AxisCentre(Infinity, 570), 32767);
    EXPECT_EQ(AxisCentre(-9.3e18f, 570), -32768);
    // The whole sum is lost with the position: the result is 0, not the 285 that half the size
    // would give.
    EXPECT_EQ(AxisCentre(NaN, 570), 0);
    EXPECT_EQ(AxisCentre(0, Infinity), 32767);
}

TEST(ContactDistance, HalvesTheRoundedSum) {
    EXPECT_EQ(ContactDistance(510, 510), 510);
    EXPECT_EQ(ContactDistance(570, 570), 570);
    EXPECT_EQ(ContactDistance(510, 511), 510);         // 1021 / 2 truncates
    EXPECT_EQ(ContactDistance(510.25f, 510.25f), 510); // 1020.5 rounds to the even 1020
    EXPECT_EQ(ContactDistance(510.75f, 510), 510);     // 1020.75 rounds to 1021, halves to 510
}

} // namespace
