#include "platform/clock_seeded_random.h"

#include "rules/computer_car.h"
#include "support/scripted_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

TEST(ClockSeededRandom, DrawsStayInsideZeroToOne) {
    ScriptedClock clock;
    platform::ClockSeededRandom random(clock);
    for (int i = 0; i < 200000; ++i) {
        clock.Hold(static_cast<float>(i % 977) / 7.0f);
        random.ReseedFromClock();
        const float u = random.Next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(ClockSeededRandom, EachWanderDirectionAboutAQuarter) {
    // A real clock-like script: readings that advance by one single-precision step now and
    // then, as the game's 1 ms tick sees an evening clock. 40,000 draws: the standard
    // deviation of a quarter's count is about 87, so 9,000 to 11,000 never fails by chance.
    ScriptedClock clock;
    platform::ClockSeededRandom random(clock);
    std::array<int, 5> counts{};
    float reading = 70000;
    for (int tick = 0; tick < 40000; ++tick) {
        if (tick % 8 == 0)
            reading += 1.0f / 128;
        clock.Hold(reading);
        random.ReseedFromClock();
        const int direction = rules::WanderDirection(random.Next());
        ASSERT_GE(direction, 1);
        ASSERT_LE(direction, 4);
        ++counts[direction];
    }
    for (int direction = 1; direction <= 4; ++direction) {
        EXPECT_GT(counts[direction], 9000) << direction;
        EXPECT_LT(counts[direction], 11000) << direction;
    }
}

TEST(ClockSeededRandom, SameReadingTwiceStillGivesFreshDraws) {
    ScriptedClock clock;
    clock.Hold(72000);
    platform::ClockSeededRandom random(clock);
    std::set<float> draws;
    for (int i = 0; i < 16; ++i) {
        random.ReseedFromClock();
        draws.insert(random.Next());
    }
    EXPECT_GT(draws.size(), 12u);
}

TEST(ClockSeededRandom, DependsOnTheClock) {
    ScriptedClock early, late;
    early.Hold(1000);
    late.Hold(2000);
    platform::ClockSeededRandom a(early), b(late);
    a.ReseedFromClock();
    b.ReseedFromClock();
    EXPECT_NE(a.Next(), b.Next());
}

} // namespace
