/*
 * Checks how PercentText turns a won and a played count into a percentage text: its rounding, a
 * played count of zero, counts whose product passes 32 bits, and the decimal separator handed in
 * by the caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/percent_text.h"

namespace zuk {
namespace {

TEST(PercentText, RoundsToThreeSignificantDigitsAndOneDecimal) {
    struct Case {
        std::int64_t won, played;
        const char* text;
    };
    // Two limits act together. From 100 up the decimal is a plain zero, so 123.4 becomes 123.0;
    // below 100 one decimal is kept, so 1 of 11, which is 9.09, becomes 9.1.
    const std::vector<Case> cases = {
        {2, 3, "66.7"},
        {1, 16, "6.3"}, // 6.25: half-way rounds up
        {1, 11, "9.1"},
        {3, 3, "100.0"},
        {0, 4, "0.0"},
        {1, 8, "12.5"},
        {1, 40, "2.5"},
        {1, 80, "1.3"},                    // 1.25
        {3, 2000, "0.2"},                  // 0.15 lies just below half-way as a double
        {7, 2000, "0.4"},                  // 0.35
        {1, 3000, "0.0"},                  // 0.033
        {1, 2000, "0.1"},                  // 0.05
        {2499, 2500, "100.0"},             // 99.96
        {1999, 2000, "100.0"},             // 99.95
        {1998, 2000, "99.9"},              // 99.9
        {1234, 1000, "123.0"},             // 123.4
        {1235, 1000, "124.0"},             // 123.5
        {9995, 1000, "1000.0"},            // 999.5
        {12345, 1000, "1235.0"},           // 1234.5: every digit of the whole part
        {2147483647, 1, "214748364700.0"}, // the product needs 64 bits
        {2147483647, 2147483647, "100.0"},
        {6LL * 2147483647, 6LL * 2147483647, "100.0"}, // totals over all categories
        {0, 0, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentText(c.won, c.played, "."), c.text) << c.won << " of " << c.played;
}

TEST(PercentText, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(PercentText(2, 3, ","), "66,7");
    // The literal is split because a hex escape takes in every hex digit that follows it: a 0
    // written right after \xAB would become part of the escape.
    EXPECT_EQ(PercentText(3, 3, "\xD9\xAB"), "100\xD9\xAB"
                                             "0"); // a separator of two bytes
}

} // namespace
} // namespace zuk
