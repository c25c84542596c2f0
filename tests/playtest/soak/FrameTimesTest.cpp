/*
 * Checks the count, mean, percentiles, slowest time and hitches that FrameTimes works out from the
 * times added to it.
 */
#include "devtools/playtest/soak/FrameTimes.h"

#include <gtest/gtest.h>

namespace skerrow::playtest {
namespace {

TEST(FrameTimes, GivesTheFiguresOfTheTimesItWasGiven) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.99), 0);
    EXPECT_EQ(times.Mean(), 0);

    // A thousand frames: 990 of 2 ms, 9 of 20 ms and one hitch of 300 ms.
    for (int frame = 0; frame < 990; ++frame)
        times.Add(2);
    for (int frame = 0; frame < 9; ++frame)
        times.Add(20);
    times.Add(300);

    EXPECT_EQ(times.Count(), 1000);
    EXPECT_DOUBLE_EQ(times.Mean(), (990 * 2 + 9 * 20 + 300) / 1000.0);
    EXPECT_EQ(times.Slowest(), 300);
    EXPECT_EQ(times.Hitches(), 1);
    struct Case {
        double Fraction;
        float Expected;
    };
    // With the thousand times sorted, index 990 is the first 20, so 0.99 expects 20 and not 2. The
    // result may lie up to 1% above the exact time, but not below it.
    for (const Case& c : {Case{0, 2}, Case{0.5, 2}, Case{0.99, 20}, Case{0.999, 300}, Case{1, 300}}) {
        EXPECT_GE(times.Percentile(c.Fraction), c.Expected) << c.Fraction;
        EXPECT_LE(times.Percentile(c.Fraction), c.Expected * 1.01f) << c.Fraction;
    }
}

TEST(FrameTimes, KeepsTimesOutsideItsBucketsInOrder) {
    FrameTimes times;
    for (const float milliseconds : {0.0f, -1.0f, 1e9f})
        times.Add(milliseconds);
    // The -1 must read as 0, while 1e9 comes back exactly and is the one hitch.
    EXPECT_EQ(times.Percentile(0), 0);
    EXPECT_EQ(times.Percentile(1), 1e9f);
    EXPECT_EQ(times.Hitches(), 1);
}

} // namespace
} // namespace skerrow::playtest
