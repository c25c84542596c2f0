/*
 * Keeps calendar time as a count of microseconds since the start of year 1 and converts it to and
 * from fields and text. Parsed text and field values both pass through TryOf, which checks them
 * before counting days; Split goes the other way, and both text forms are built on it. Addition
 * clamps to the calendar, so a DateTime never leaves it. Clock answers with the device's time
 * unless StoppedAt holds a moment, which Set and Advance fill and Release clears.
 */
#include "engine/base/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace skerrow {
namespace {

using Micros = std::chrono::microseconds;

constexpr int LastYear = 9999;
constexpr date::local_days FirstDay{date::year(1) / 1 / 1};
constexpr Micros WholeCalendar =
    date::local_days(date::year(LastYear + 1) / 1 / 1) - FirstDay - std::chrono::seconds(1);

/// Takes numbers and words off the front of a text, skipping the blanks between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : Rest(text) {}

    // Text that is no number stays in place and leaves the value as it was. A minus sign is
    // accepted here, so the callers check ranges.
    bool Number(int& value) {
        SkipBlanks();
        const auto [end, error] = std::from_chars(Rest.data(), Rest.data() + Rest.size(), value);
        Rest.remove_prefix(static_cast<std::size_t>(end - Rest.data()));
        return error == std::errc();
    }

    // On a mismatch only blanks are consumed, so the caller can go on to try another word, as with
    // "PM" and then "AM".
    bool Word(std::string_view upperCase) {
        SkipBlanks();
        const auto matches = [](unsigned char given, char wanted) { return std::toupper(given) == wanted; };
        if (!std::ranges::equal(Rest.substr(0, upperCase.size()), upperCase, matches))
            return false;
        Rest.remove_prefix(upperCase.size());
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return Rest.empty();
    }

private:
    // With nothing but blanks left the search gives npos, which the minimum cuts to the remaining
    // size.
    void SkipBlanks() { Rest.remove_prefix(std::min(Rest.find_first_not_of(" \t\r\n"), Rest.size())); }

    std::string_view Rest;
};

bool ScanTimeOfDay(Scanner& scan, DateTime::Parts& parts) {
    if (!scan.Number(parts.Hour) || !scan.Word(":") || !scan.Number(parts.Minute))
        return false;
    // The seconds may be missing, but a second colon must have a number after it.
    if (scan.Word(":") && !scan.Number(parts.Second))
        return false;
    const bool afternoon = scan.Word("PM");
    if (afternoon || scan.Word("AM")) {
        if (parts.Hour < 0 || parts.Hour > 12)
            return false;
        // 12 counts as 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 6 PM
        // gives 18.
        parts.Hour = parts.Hour % 12 + (afternoon ? 12 : 0);
    }
    return scan.AtEnd();
}

DateTime DeviceTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of a second that time_t cannot hold, added back below to keep the clock finer than
    // whole seconds.
    const std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(seconds);
    // The seconds are added, not named, because a leap second is number 60.
    return DateTime::Of({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min}) +
           TimeSpan::Seconds(local.tm_sec + fraction.count());
}

// Not a registered static: like the real one, a stopped clock outlasts a restart of the game.
std::optional<DateTime> StoppedAt;

} // namespace

TimeSpan TimeSpan::Seconds(double seconds) {
    const auto limit = static_cast<double>(WholeCalendar.count());
    // The clamp comes before the rounding because llround has no defined result for a value too
    // large for its type. NaN passes through a clamp, so it is caught first and becomes an empty
    // span.
    return std::isnan(seconds) ? TimeSpan() : TimeSpan(std::llround(std::clamp(seconds * 1e6, -limit, limit)));
}

TimeSpan TimeSpan::Of(const Parts& parts) {
    return Days(parts.Days) + Hours(parts.Hours) + Minutes(parts.Minutes) + Seconds(parts.Seconds);
}

TimeSpan::Parts TimeSpan::Split() const {
    const std::int64_t seconds = Microseconds / 1'000'000;
    // Integer division drops towards zero, so -90 seconds splits into -1 minute and -30 seconds.
    return {static_cast<int>(seconds / 86'400), static_cast<int>(seconds / 3600 % 24),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

std::string TimeSpan::ToString() const {
    // The fields are formatted from the positive span, or each would carry its own minus sign. The
    // sign survives even when the fields are all zero: half a second below zero reads "-00:00:00".
    if (Microseconds < 0)
        return "-" + (-*this).ToString();
    const Parts parts = Split();
    const std::string time = fmt::format("{:02}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds);
    return parts.Days > 0 ? fmt::format("{}.{}", parts.Days, time) : time;
}

DateTime DateTime::Latest() {
    return Earliest() + TimeSpan(WholeCalendar.count());
}

std::optional<DateTime> DateTime::TryOf(const Parts& parts) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    if (!within(parts.Year, 1, LastYear) || !within(parts.Month, 1, 12) || !within(parts.Day, 1, 31) ||
        !within(parts.Hour, 0, 23) || !within(parts.Minute, 0, 59) || !within(parts.Second, 0, 59))
        return std::nullopt;
    const date::year_month_day day = date::year(parts.Year) / parts.Month / parts.Day;
    // The range check lets day 31 through for every month; this turns away the likes of February
    // 30 and, outside leap years, February 29.
    if (!day.ok())
        return std::nullopt;
    return Earliest() +
           TimeSpan::Of({(date::local_days(day) - FirstDay).count(), parts.Hour, parts.Minute, parts.Second});
}

DateTime DateTime::Of(const Parts& parts) {
    if (const auto moment = TryOf(parts))
        return *moment;
    throw std::invalid_argument("no such date");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(text);
    Parts parts;
    const bool hasDay = scan.Number(parts.Month) && scan.Word("/") && scan.Number(parts.Day) && scan.Word("/") &&
                        scan.Number(parts.Year);
    // Text may end after the date, leaving midnight from the defaults of Parts; otherwise the rest
    // must be a time of day and nothing more.
    if (!hasDay || !(scan.AtEnd() || ScanTimeOfDay(scan, parts)))
        return std::nullopt;
    return TryOf(parts);
}

DateTime::Parts DateTime::Split() const {
    const TimeSpan::Parts elapsed = SinceEarliest.Split();
    const date::year_month_day day(FirstDay + date::days(elapsed.Days));
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            elapsed.Hours,
            elapsed.Minutes,
            elapsed.Seconds};
}

DateTime DateTime::StartOfDay() const {
    // Dropping the fraction of a day finds the midnight before, since the clamp in operator+ keeps
    // the count from being negative.
    return Earliest() + TimeSpan::Days(SinceEarliest.Split().Days);
}

std::string DateTime::ToString() const {
    const Parts at = Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.Month, at.Day, at.Year, at.Hour, at.Minute, at.Second);
}

std::string DateTime::ToTwelveHourString() const {
    const Parts at = Split();
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{:02}/{:02}/{:04} {}:{:02} {}", at.Month, at.Day, at.Year, (at.Hour + 11) % 12 + 1, at.Minute,
                       at.Hour < 12 ? "AM" : "PM");
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.SinceEarliest = std::clamp(SinceEarliest + span, TimeSpan(), TimeSpan(WholeCalendar.count()));
    return sum;
}

DateTime Clock::Now() {
    return StoppedAt ? *StoppedAt : DeviceTime();
}

void Clock::Set(DateTime now) {
    StoppedAt = now;
}

void Clock::Advance(TimeSpan span) {
    Set(Now() + span);
}

void Clock::Release() {
    StoppedAt.reset();
}

} // namespace skerrow
