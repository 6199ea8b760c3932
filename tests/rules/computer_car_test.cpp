/*
 * Checks how the computer's car wanders and when a car counts as parked. One random draw picks one
 * of four diagonal jumps, and a draw that fits no quarter gives direction 0, which leaves the car
 * in place. A jump takes no notice of the playfield's edges; the boundary rule, run afterwards,
 * brings the car back. Parking is an exact comparison of position, so the last test drives a car
 * there step by step.
 */
#include "rules/computer_car.h"
#include "rules/parking_bay.h"
#include "rules/playfield.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rules::CarIsParked;
using rules::CarSprite;
using rules::Direction;
using rules::StepCar;
using rules::WanderComputerCar;
using rules::WanderDirection;

namespace {

TEST(WanderDirection, EachQuarterOfTheRange) {
    // Multiplied by 4 and increased by 1 in single precision, this draw would round up to 5, which
    // is no direction. It must still give 4.
    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        float u;
        int direction;
    } cases[] = {
        {0, 1},        {0.2499999f, 1}, {0.25f, 2}, {0.4999999f, 2},      {0.5f, 3},
        {0.74999f, 3}, {0.75f, 4},      {0.9f, 4},  {largestBelowOne, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WanderDirection(c.u), c.direction) << c.u;
}

TEST(WanderDirection, DrawsNoRandomSourceMakesJumpNowhere) {
    // Found by the rules fuzzer: these once had no whole number to become.
    const float infinity = std::numeric_limits<float>::infinity();
    const float draws[] = {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity, 1e9f, -1e9f};
    for (const float u : draws) {
        EXPECT_EQ(WanderDirection(u), 0) << u;
        ScriptedRandom random;
        random.Queue(u);
        CarSprite car{1000, 1000, 510, 570};
        WanderComputerCar(car, random);
        EXPECT_EQ(car.left, 1000) << u;
        EXPECT_EQ(car.top, 1000) << u;
    }
}

// The single draw settles both axes, and each changes by 250.
TEST(WanderComputerCar, JumpsDiagonallyByDirection) {
    const struct {
        float u;
        float left, top;
    } cases[] = {
        {0.1f, 1250, 1250}, // 1: right and down
        {0.3f, 750, 750},   // 2: left and up
        {0.6f, 1250, 750},  // 3: right and up
        {0.9f, 750, 1250},  // 4: left and down
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.Queue(c.u);
        CarSprite car{1000, 1000, 510, 570};
        WanderComputerCar(car, random);
        EXPECT_EQ(car.left, c.left) << c.u;
        EXPECT_EQ(car.top, c.top) << c.u;
        // Each move reseeds the source once, and does so before it draws.
        EXPECT_EQ(random.Reseeds(), 1);
        EXPECT_EQ(random.DrawsWithoutReseed(), 0);
    }
}

// 120 - 250 puts the car at -130 on both axes, and it stays there until the clamp is called.
TEST(WanderComputerCar, LeavesThePlayfieldUntilTheNextBoundaryRule) {
    ScriptedRandom random;
    random.Queue(0.3f); // left and up
    CarSprite computer{120, 120, 510, 570};
    CarSprite player{4000, 2500, 510, 570};
    WanderComputerCar(computer, random);
    EXPECT_EQ(computer.left, -130);
    EXPECT_EQ(computer.top, -130);
    rules::ClampToPlayfield(player, computer);
    EXPECT_EQ(computer.left, 120);
    EXPECT_EQ(computer.top, 120);
}

TEST(WanderComputerCar, LargestDrawBelowOneStillMoves) {
    ScriptedRandom random;
    random.Queue(std::nextafter(1.0f, 0.0f));
    CarSprite car{1000, 1000, 510, 570};
    WanderComputerCar(car, random);
    EXPECT_EQ(car.left, 750);
    EXPECT_EQ(car.top, 1250);
}

// There is no tolerance: a hundredth of a unit off is not parked. The last row swaps left and top.
TEST(CarIsParked, OnlyTheExactSpot) {
    const struct {
        float left, top;
        bool parked;
    } cases[] = {
        {2000, 200, true},      {2000, 300, false},      {2100, 200, false}, {2000.5f, 200, false},
        {2000, 199.99f, false}, {1999.999f, 200, false}, {200, 2000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CarIsParked(CarSprite{c.left, c.top, 510, 570}), c.parked) << c.left << "," << c.top;
}

// Steps of 100 take the car from 4000 to 2000 in 20 presses and from 2500 to 200 in 23. Whole
// numbers of this size are exact in a float, so the exact comparison can succeed.
TEST(CarIsParked, TwentyLeftAndTwentyThreeUpFromTheStartInAnyOrder) {
    for (bool leftFirst : {true, false}) {
        CarSprite player{4000, 2500, 510, 570};
        CarSprite computer{120, 120, 510, 570};
        auto press = [&](Direction d, int times) {
            for (int i = 0; i < times; ++i) {
                StepCar(player, d);
                // Copied after the step and before the clamp, so that any difference comes from
                // the boundary rule alone.
                const CarSprite before = player;
                rules::ClampToPlayfield(player, computer);
                EXPECT_EQ(player.left, before.left) << "the boundary rule acted";
                EXPECT_EQ(player.top, before.top) << "the boundary rule acted";
            }
        };
        if (leftFirst) {
            press(Direction::Left, 20);
            press(Direction::Up, 23);
        } else {
            press(Direction::Up, 23);
            press(Direction::Left, 20);
        }
        EXPECT_TRUE(CarIsParked(player));
    }
}

} // namespace
