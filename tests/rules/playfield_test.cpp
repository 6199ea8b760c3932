/*
 * Checks how a car moves on the playfield: StepCar shifts it by 100 along one axis with no regard
 * to bounds, and ClampToPlayfield then corrects two cars in place. A table runs each position
 * through both arguments of the clamp, and further tests take two cars at once and the start
 * places. The last test alternates step and clamp, as the order matters: the clamp has to see the
 * place the step led to.
 */
#include "rules/playfield.h"

#include <gtest/gtest.h>

using rules::CarSprite;
using rules::ClampToPlayfield;
using rules::Direction;
using rules::StepCar;

namespace {

CarSprite At(float left, float top) {
    return CarSprite{left, top, 510, 570};
}

struct ClampCase {
    // Ends up in the test's own name through the generator below, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    float left, top;
    float expectedLeft, expectedTop;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClampCase; without it a failing case is shown as raw bytes.
void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.name;
}

class ClampOneCar : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampOneCar, AsFirstAndAsSecondCar) {
    const ClampCase& c = GetParam();
    for (bool asFirst : {true, false}) {
        CarSprite moved = At(c.left, c.top);
        // Well inside the bounds, so a change here would mean the clamp mixed up its two cars.
        CarSprite other = At(2000, 1000);
        if (asFirst)
            ClampToPlayfield(moved, other);
        else
            ClampToPlayfield(other, moved);
        EXPECT_EQ(moved.left, c.expectedLeft) << (asFirst ? "first" : "second");
        EXPECT_EQ(moved.top, c.expectedTop) << (asFirst ? "first" : "second");
        EXPECT_EQ(other.left, 2000);
        EXPECT_EQ(other.top, 1000);
        EXPECT_EQ(moved.width, 510);
        EXPECT_EQ(moved.height, 570);
    }
}

// Places from 50 to 4150 across and 100 to 2520 down stay, bounds included. Past the right or
// bottom a car lands on the bound itself, but past the left or top it lands at 120, further in: 49
// becomes 120, while 4160 becomes 4150.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ClampOneCar,
    ::testing::Values(
        ClampCase{"OnRightBoundStays", 4150, 1000, 4150, 1000}, ClampCase{"OnLeftBoundStays", 50, 1000, 50, 1000},
        ClampCase{"OnTopBoundStays", 2000, 100, 2000, 100}, ClampCase{"OnBottomBoundStays", 2000, 2520, 2000, 2520},
        ClampCase{"JustPastRight", 4160, 1000, 4150, 1000}, ClampCase{"FarPastRight", 4250, 1000, 4150, 1000},
        ClampCase{"JustPastLeftGoesTo120Not50", 49, 1000, 120, 1000}, ClampCase{"PastLeft20", 20, 1000, 120, 1000},
        ClampCase{"LeftZero", 0, 1000, 120, 1000}, ClampCase{"NegativeLeft", -80, 1000, 120, 1000},
        ClampCase{"JustPastTopGoesTo120Not100", 2000, 99, 2000, 120}, ClampCase{"PastTop20", 2000, 20, 2000, 120},
        ClampCase{"TopZero", 2000, 0, 2000, 120}, ClampCase{"PastBottom", 2000, 2620, 2000, 2520},
        ClampCase{"SeveralStepsPastLeftSameAsOne", -580, 1000, 120, 1000},
        ClampCase{"PastBothAxes", -30, 2720, 120, 2520},
        ClampCase{"FarOffToTheLeftNeverEndsRight", -1000000, -1000000, 120, 120},
        ClampCase{"FarOffToTheRight", 1000000, 1000000, 4150, 2520}),
    [](const auto& info) { return std::string(info.param.name); });

// Between them the two cars cross all four bounds in one call.
TEST(ClampToPlayfield, CorrectsBothCarsInTheSameTick) {
    CarSprite first = At(4250, -80);
    CarSprite second = At(-50, 2620);
    ClampToPlayfield(first, second);
    EXPECT_EQ(first.left, 4150);
    EXPECT_EQ(first.top, 120);
    EXPECT_EQ(second.left, 120);
    EXPECT_EQ(second.top, 2520);
}

TEST(ClampToPlayfield, LeavesEveryStartPlaceAlone) {
    // Start and reset places of both game windows: the rule that follows a reset in the
    // same tick must not move them.
    CarSprite twoPlayerFirst = At(3960, 2520), twoPlayerSecond = At(120, 120);
    ClampToPlayfield(twoPlayerFirst, twoPlayerSecond);
    EXPECT_EQ(twoPlayerFirst.left, 3960);
    EXPECT_EQ(twoPlayerFirst.top, 2520);
    EXPECT_EQ(twoPlayerSecond.left, 120);
    EXPECT_EQ(twoPlayerSecond.top, 120);

    CarSprite player = At(4000, 2500), computer = At(120, 120);
    ClampToPlayfield(player, computer);
    EXPECT_EQ(player.left, 4000);
    EXPECT_EQ(player.top, 2500);
}

TEST(StepCar, MovesOneStepAlongOneAxisOnly) {
    struct {
        Direction direction;
        float left, top;
    } const cases[] = {
        {Direction::Right, 4100, 2500},
        {Direction::Left, 3900, 2500},
        {Direction::Up, 4000, 2400},
        {Direction::Down, 4000, 2600},
    };
    for (const auto& c : cases) {
        CarSprite car = At(4000, 2500);
        StepCar(car, c.direction);
        EXPECT_EQ(car.left, c.left);
        EXPECT_EQ(car.top, c.top);
    }
}

TEST(StepCar, AppliesNoBound) {
    CarSprite car = At(120, 120);
    // Five steps of 100 take 120 to -380, far past the left bound of 50.
    for (int i = 0; i < 5; ++i)
        StepCar(car, Direction::Left);
    EXPECT_EQ(car.left, -380);
}

TEST(ReachablePlaces, AReplacedCoordinateStaysOffTheWholeHundreds) {
    // Driven right from the one-player start, the car is put back at 4150; from there it
    // stands 50 above a whole hundred all the way to 50, and one step further it comes back
    // at 120. The parking place (2000) is no longer reachable until a reset.
    CarSprite car = At(4000, 2500), other = At(120, 120);
    // Two steps lead from 4000 to 4200, which the clamp turns into 4150.
    StepCar(car, Direction::Right);
    StepCar(car, Direction::Right);
    ClampToPlayfield(car, other);
    ASSERT_EQ(car.left, 4150);
    float previous = car.left;
    // 41 steps lead from 4150 to 50; the 42nd reaches -50 and is put at 120. The limit of 100 ends
    // the loop if 120 never comes.
    for (int tick = 0; tick < 100 && car.left != 120; ++tick) {
        previous = car.left;
        EXPECT_EQ(static_cast<int>(car.left) % 100, 50) << car.left;
        StepCar(car, Direction::Left);
        ClampToPlayfield(car, other);
    }
    EXPECT_EQ(previous, 50);
    EXPECT_EQ(car.left, 120);
}

} // namespace
