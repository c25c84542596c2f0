/*
 * Checks how dates are read, written, added and limited at both ends of the calendar, and how the
 * Clock can be stopped and moved by hand.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

TEST(DateTime, TextsReadBackOverTheWholeCalendar) {
    for (const char* text :
         {"01/01/0001 00:00:00", "02/29/2024 23:59:59", "12/31/2025 18:05:09", "12/31/9999 23:59:59"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    EXPECT_EQ(DateTime::Parse(DateTime::Latest().ToString()), DateTime::Latest());
}

TEST(DateTime, ReadsLooserFormsButNoImpossibleDate) {
    // The month comes first, so 3/4/2025 is the 4th of March.
    EXPECT_EQ(DateTime::Parse(" 3/4/2025 "), DateTime::Of({2025, 3, 4}));
    EXPECT_EQ(DateTime::Parse("3/4/2025 12:30 am"), DateTime::Of({2025, 3, 4, 0, 30}));
    EXPECT_EQ(DateTime::Parse("3/4/2025 6:05:09 PM"), DateTime::Of({2025, 3, 4, 18, 5, 9}));
    // Some of these catch number handling: 257 would pass for January if it were cut down to a
    // byte, and 99999999999 does not fit in 32 bits.
    for (const char* text :
         {"", "soon", "02/29/2025", "257/01/2025", "01/01/0000", "01/01/10000", "01/01/2025 24:00:00",
          "01/01/2025 13:00 PM", "01/01/2025 10:00:00 x", "01/01/99999999999"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, TwelveHourTextCallsMidnightAndNoonTwelve) {
    EXPECT_EQ(DateTime::Of({2025, 3, 4, 0, 5}).ToTwelveHourString(), "03/04/2025 12:05 AM");
    EXPECT_EQ(DateTime::Of({2025, 3, 4, 12, 5}).ToTwelveHourString(), "03/04/2025 12:05 PM");
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Earliest() - TimeSpan::Days(1), DateTime::Earliest());
    // 1e30 days is more than any integer count of time can hold, so the sum has to be limited
    // without overflowing on the way.
    EXPECT_EQ(DateTime::Latest() + TimeSpan::Days(1e30), DateTime::Latest());
    // 2025 is no leap year, so February ends on the 28th: from the 27th at 02:30 to 1 March at
    // 01:00 is one day and 22.5 hours.
    EXPECT_EQ((DateTime::Of({2025, 3, 1, 1}) - DateTime::Of({2025, 2, 27, 2, 30})).ToString(), "1.22:30:00");
    EXPECT_EQ(TimeSpan::Minutes(-90).ToString(), "-01:30:00");
}

TEST(Clock, AStoppedClockMovesOnlyByHand) {
    Clock::Set(DateTime::Of({2001, 12, 31, 23}));
    Clock::Advance(TimeSpan::Hours(2));
    EXPECT_EQ(fmt::format("{}", Clock::Now().StartOfDay()), "01/01/2002 00:00:00");
    // The set time is shared by the whole process, so it must be released or later tests would
    // still find themselves in 2002.
    Clock::Release();
    EXPECT_GT(Clock::Now().Split().Year, 2002);
}

} // namespace
} // namespace skerrow
