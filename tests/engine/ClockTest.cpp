/*
 * Checks the range and the rounding of the virtual clock. Each test sets the clock to a whole
 * second, moves it by fractions, and reads it back in seconds and in microseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Clock.h"

using namespace stage;

namespace {

TEST(VirtualClock, HoldsEveryTimeFromItsEarliestToItsLatestAndRefusesTheRest) {
    for (const std::int64_t start : {kEarliestVirtualTime, std::int64_t{0}, kLatestVirtualTime}) {
        useVirtualClock(start);
        EXPECT_EQ(unixTime(), start);
        EXPECT_EQ(unixMicroseconds(), start * 1'000'000);
    }
    // The last second is not held whole: 0.85 s into it is accepted, and 0.01 s more is refused
    // below.
    useVirtualClock(kLatestVirtualTime);
    advanceVirtualClock(0.85);
    EXPECT_EQ(unixTime(), kLatestVirtualTime);

    // Each leaves the clock where it stands.
    for (const std::int64_t start : {kLatestVirtualTime + 1, kEarliestVirtualTime - 1, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(useVirtualClock(start), std::out_of_range) << start;
        EXPECT_EQ(unixTime(), kLatestVirtualTime);
    }
    for (const double seconds : {0.01, 1e30, -1e30, HUGE_VAL, double{NAN}}) {
        EXPECT_THROW(advanceVirtualClock(seconds), std::out_of_range) << seconds;
        EXPECT_EQ(unixMicroseconds(), kLatestVirtualTime * 1'000'000 + 850'000);
    }
    useVirtualClock(kEarliestVirtualTime);
    EXPECT_THROW(advanceVirtualClock(-0.001), std::out_of_range);
    EXPECT_EQ(unixTime(), kEarliestVirtualTime);
}

TEST(VirtualClock, ReadsTheSecondThatATimeIsInBefore1970Too) {
    useVirtualClock(-2);
    // This is -1.5 s, which lies in the second that began at -2; cutting off the fraction would
    // give -1.
    advanceVirtualClock(0.5);
    EXPECT_EQ(unixTime(), -2);
    EXPECT_EQ(unixMicroseconds(), -1'500'000);
    advanceVirtualClock(1.5);
    EXPECT_EQ(unixTime(), 0);
}

}  // namespace
