#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skerrow {

/// A signed length of calendar time, exact to the microsecond.
class TimeSpan {
public:
    /// A span cut into whole units. All four carry the span's sign.
    struct Parts {
        int Days = 0;
        int Hours = 0;
        int Minutes = 0;
        int Seconds = 0;
    };

    constexpr TimeSpan() = default;

    static TimeSpan Days(double days) { return Hours(days * 24); }
    static TimeSpan Hours(double hours) { return Minutes(hours * 60); }
    static TimeSpan Minutes(double minutes) { return Seconds(minutes * 60); }
    /// Lengths beyond the whole calendar are cut to it, so sums of spans and dates cannot overflow.
    static TimeSpan Seconds(double seconds);
    static TimeSpan Of(const Parts& parts);

    double TotalDays() const { return TotalHours() / 24; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalSeconds() const { return static_cast<double>(Microseconds) / 1e6; }
    Parts Split() const;

    /// "01:30:00", or "2.01:30:00" from a day up; a negative span starts with "-".
    std::string ToString() const;

    TimeSpan operator-() const { return TimeSpan(-Microseconds); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(Microseconds + other.Microseconds); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    constexpr explicit TimeSpan(std::int64_t microseconds) : Microseconds(microseconds) {}

    std::int64_t Microseconds = 0;
};

/// A moment on the local wall clock, from year 1 to year 9999. Arithmetic stops at those ends.
class DateTime {
public:
    struct Parts {
        int Year = 1;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
    };

    /// The earliest date.
    constexpr DateTime() = default;

    static constexpr DateTime Earliest() { return {}; }
    /// The last whole second of year 9999, so that it reads back from its text as itself.
    static DateTime Latest();
    /// Throws std::invalid_argument when there is no such moment.
    static DateTime Of(const Parts& parts);
    /// Reads the form of ToString. Leading zeros, the seconds and the whole time of day may be left out, and "AM" or
    /// "PM" may follow.
    static std::optional<DateTime> Parse(std::string_view text);

    Parts Split() const;
    /// The midnight that began this day.
    DateTime StartOfDay() const;

    /// "12/31/2025 18:05:09", whatever the process locale. Saved files use this form.
    std::string ToString() const;
    /// "12/31/2025 6:05 PM".
    std::string ToTwelveHourString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return SinceEarliest - other.SinceEarliest; }
    auto operator<=>(const DateTime&) const = default;

private:
    static std::optional<DateTime> TryOf(const Parts& parts);

    TimeSpan SinceEarliest;
};

/// The device's local time. Tests and play scripts stop it and move it by hand.
namespace Clock {

DateTime Now();

/// Stops the clock at a moment, until Release.
void Set(DateTime now);
/// Moves the clock, stopping it first if it runs.
void Advance(TimeSpan span);
/// Follows the device's clock again.
void Release();

} // namespace Clock

} // namespace skerrow

template <typename T>
    requires std::same_as<T, skerrow::DateTime> || std::same_as<T, skerrow::TimeSpan>
struct fmt::formatter<T> : fmt::formatter<std::string> {
    auto format(const T& value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(value.ToString(), context);
    }
};
