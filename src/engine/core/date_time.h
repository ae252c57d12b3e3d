#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lanternook {

/// A length of time, which may be negative, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // These stop at some three thousand years either way, so that no number from outside can overflow a sum.
    static TimeSpan FromMilliseconds(double count);
    static TimeSpan FromSeconds(double count);
    static TimeSpan FromMinutes(double count);
    static TimeSpan FromHours(double count);
    static TimeSpan FromDays(double count);

    // The parts that a countdown shows: 26 hours are 1 day and 2 hours. All have the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock read, in the years 1 to 9999; sums stop at those ends. It has no time zone, so every day
/// has 24 hours: `WallClock` converts between local time and UTC. A plain value, usable on any thread.
class DateTime {
public:
    /// The first moment of year 1.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// For numbers from outside: nothing when there is no such date or time.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static int DaysInMonth(int year, int month);

    /// Since the first moment of year 1.
    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek GetDayOfWeek() const;
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    // These take the value for UTC.
    std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).ticks / TimeSpan::TicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).ticks / TimeSpan::TicksPerMillisecond; }
    /// The stored form of a moment: its UTC ticks in the low 62 bits, and the top bit set.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    static constexpr std::string_view IsoPattern = "yyyy-MM-ddTHH:mm:ss";
    /// A run of y, M, d, H, m or s stands for that number, padded with zeros to the run's length; "yy" is the year
    /// within the century and "fff" the milliseconds. Everything else stands for itself.
    std::string ToString(std::string_view pattern = IsoPattern) const;
    /// Nothing unless the whole text fits the pattern and names a real date and time.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = IsoPattern);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend DateTime operator+(DateTime time, TimeSpan span) { return FromTicks(time._ticks + span.ticks); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a._ticks - b._ticks}; }

private:
    std::int64_t _ticks = 0;
};

} // namespace lanternook
