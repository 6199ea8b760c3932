/*
 * Checks that RoundToInt32 rounds to the nearest integer, and what it returns for huge values and
 * NaN.
 */
#include "rules/rounding.h"

#include <gtest/gtest.h>

using rules::RoundToInt32;

// Ties go both ways: 12.5 drops to 12 but 13.5 rises to 14, unlike with std::round.
TEST(RoundToInt32, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {12.5, 12},   {13.5, 14},   {21.875, 22}, {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {0.4999, 0}, {0.5001, 1}, {570.5, 570}, {571.5, 572}, {-13.5, -14}, {0, 0},    {7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInt32(c.value), c.rounded) << c.value;
}

TEST(RoundToInt32, SaturatesOutsideTheRange) {
    EXPECT_EQ(RoundToInt32(1e12), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-1e12), INT32_MIN);
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}
