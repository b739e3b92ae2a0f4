/*
 * Pins how doubles turn into ints and into text.
 */
#include "game/core/numbers.h"

#include <gtest/gtest.h>

using namespace game;

TEST(Numbers, RealsTruncateTowardZeroAndWrap) {
    // Reals are cut, then wrapped modulo 2^32: 4294967301.9 becomes 4294967301, which is 2^32 + 5,
    // hence 5. 1e300 is a multiple of 2^32, so it gives 0, as NAN and INFINITY do.
    const std::pair<double, int> cases[]{{2.7, 2},          {-1.5, -1},          {2147483648.0, INT32_MIN},
                                         {4294967301.9, 5}, {-4294967301.9, -5}, {1e300, 0},
                                         {NAN, 0},          {INFINITY, 0}};
    for (const auto& [real, whole] : cases)
        EXPECT_EQ(toInt(real), whole) << real;
}

TEST(Numbers, RealsPrintInTheirShortestForm) {
    const std::pair<double, const char*> cases[]{
        {3, "3"}, {-0.0, "0"}, {0.75, "0.75"}, {150000000, "150000000"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [real, text] : cases)
        EXPECT_EQ(toText(real), text);
}
