/*
 * Checks which sample MemoryGrowth takes as its baseline, and how much growth from there to the
 * highest use is too much.
 */
#include "devtools/playtest/soak/MemoryGrowth.h"

#include <gtest/gtest.h>

namespace skerrow::playtest {
namespace {

TEST(MemoryGrowth, MeasuresALongSoakFromTheEndOfItsFirstHour) {
    struct Case {
        const char* What;
        std::vector<double> Samples;
        double Highest;
        int BaselineMinutes;
        double Fraction;
        bool TooMuch;
    };
    // Ten-minute samples: the first hour fills the caches, what follows is measured against its end.
    const std::vector<double> tenHours = {100, 110, 120, 125, 128, 130, 131, 132, 133, 134};
    // Up to six samples, the baseline is the first, at minute 10; with ten it is the sixth, 130 at
    // minute 60. Against the first, 9% passes and 11% is too much; against the sixth, 136 (4.6%)
    // passes and 137 (5.4%) is too much.
    for (const Case& c : {
             // Without a baseline the growth must be 0, even with a highest use of 150.
             Case{"no sample yet", {}, 150, 0, 0, false},
             Case{"a short soak, against its first sample", {100, 105, 108}, 109, 10, 0.09, false},
             Case{"a short soak that grew too much", {100, 105, 108}, 111, 10, 0.11, true},
             Case{
                 "an hour and no more, against its first sample", {100, 104, 106, 107, 108, 108}, 108, 10, 0.08, false},
             Case{"growth within the first hour does not count", tenHours, 136, 60, 136.0 / 130 - 1, false},
             Case{"growth after it does", tenHours, 137, 60, 137.0 / 130 - 1, true},
         }) {
        const MemoryGrowth growth = MemoryGrowth::Of(c.Samples, 10, c.Highest);
        EXPECT_EQ(growth.BaselineMinutes, c.BaselineMinutes) << c.What;
        EXPECT_NEAR(growth.Fraction, c.Fraction, 1e-9) << c.What;
        EXPECT_EQ(growth.IsTooMuch(), c.TooMuch) << c.What;
    }
}

} // namespace
} // namespace skerrow::playtest
