/*
 * Checks the exact text NumberToText gives for floats, in plain decimals and in exponent form.
 */
#include "rules/number_text.h"

#include <gtest/gtest.h>

using rules::NumberToText;

TEST(NumberToText, PlainDecimalWithoutTrailingZeros) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {21.875f, "21.875"},
        {25, "25"},
        {0, "0"},
        {-3.125f, "-3.125"},
        {3.125f, "3.125"},
        {100, "100"},
        {0.5f, "0.5"},
        {1234567, "1234567"},
        {0.0001f, "0.0001"},
        {9999999, "9999999"},
        {2.f / 3, "0.6666667"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.value), c.text);
}

// The first test still expects plain text for 9999999 and 0.0001, so the switches lie between
// those values and these.
TEST(NumberToText, ExponentOnlyOutsideTheEverydayRange) {
    EXPECT_EQ(NumberToText(1e7f), "1e+07");
    EXPECT_EQ(NumberToText(0.00001f), "1e-05");
}
