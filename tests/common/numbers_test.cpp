/*
 * Checks how each conversion from double to a whole number rounds, and what it gives beyond the
 * range.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

namespace moxten {
namespace {

TEST(Numbers, EachRoundingRuleTreatsAHalfInItsOwnWay) {
    // 2.5 parts rounding away from zero (3) from rounding to even (2), and 3.5 parts cutting (3)
    // from both (4).
    const struct {
        double value;
        int truncated, away, even;
    } cases[] = {
        {2.5, 2, 3, 2}, {3.5, 3, 4, 4}, {-2.5, -2, -3, -2}, {-0.4, 0, 0, 0}, {40000.6, 40000, 40001, 40001}};
    for (const auto& c : cases) {
        EXPECT_EQ(truncate_to_int(c.value), c.truncated);
        EXPECT_EQ(round_half_away(c.value), c.away);
        EXPECT_EQ(double_to_int(c.value), c.even);
        EXPECT_EQ(double_to_long(c.value), c.even);
    }
}

TEST(Numbers, NothingWrapsRound) {
    EXPECT_GT(round_half_away(1e30), 1'000'000'000);
    EXPECT_LT(double_to_int(-1e30), -1'000'000'000);
    EXPECT_EQ(double_to_long(1e30), 2'147'483'647);
    EXPECT_EQ(truncate_to_int(std::nan("")), 0);
}

}  // namespace
}  // namespace moxten
