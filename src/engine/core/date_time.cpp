/*
 * Keeps a date and time as one count of ticks since year 1 began, and works out the calendar
 * fields from it on demand through std::chrono. Calendar fields go in through From, which rejects
 * what does not exist, while sums and raw counts go through FromTicks, which clamps instead.
 * ToString and Parse cut the pattern into the same runs and index the same letters, so a change to
 * the pattern language has to suit both.
 */
#include "engine/core/date_time.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

namespace lanternook {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The tick just before year 10000 begins, about 3.16e18. It is below 2^62, so each valid count
// fits the stored form.
constexpr std::int64_t LastTick =
    (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;
constexpr std::int64_t BinaryTicksMask = (std::int64_t(1) << 62) - 1;

/// The letters of a pattern, from the year down to the millisecond.
constexpr std::string_view Letters = "yMdHmsf";
using Numbers = std::array<int, Letters.size()>;

TimeSpan Multiple(double count, std::int64_t unit) {
    constexpr double MostTicks = 1e18;
    // Not a number becomes zero. The clamp comes before llround, whose result is unspecified for
    // values beyond its range. A clock value plus 1e18 ticks stays near 4.2e18, well inside 64
    // bits.
    const double ticks = count * static_cast<double>(unit);
    return {std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -MostTicks, MostTicks))};
}

chrono::sys_days DayOf(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

/// Removes the pattern's first run of one character, and returns it.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, because front() needs a character. "yyyy-MM" yields "yyyy"
    // and leaves "-MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// Removes a number of `width` digits from the text. A width of one also takes two.
std::optional<int> TakeNumber(std::string_view& text, std::size_t width) {
    // At most `width` digits are taken, so "yyyyMMdd" can split "20240305" without separators.
    // With width 1, "7:30" gives 7 and "12:30" gives 12.
    std::string_view digits = text.substr(0, std::max<std::size_t>(width, 2));
    digits = digits.substr(0, digits.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits.size() < width ? std::nullopt : ParseInt(digits);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
    return Multiple(count, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double count) {
    return Multiple(count, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double count) {
    return Multiple(count, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double count) {
    return Multiple(count, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double count) {
    return Multiple(count, TicksPerDay);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = From(year, month, day, hour, minute, second);
    if (!time)
        throw std::out_of_range(Format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *time;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The month is tested before the day because DaysInMonth needs a real month, and || stops at
    // the first failure.
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
    return FromTicks(days.count() * TimeSpan::TicksPerDay).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    // Going back past the start of year 1 lands on tick 0. The other methods rely on a count that
    // is never negative.
    time._ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return time;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // The cast works because c_encoding counts from Sunday as 0, the order in which DayOfWeek is
    // declared.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::int64_t DateTime::ToBinary() const {
    return _ticks | std::numeric_limits<std::int64_t>::min();
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // The mask drops the top two bits, and FromTicks then clamps what still exceeds the last tick.
    return FromTicks(binary & BinaryTicksMask);
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The order must match Letters, since a letter's position there is the index here.
    const Numbers numbers{Year(), Month(), Day(), Hour(), Minute(), Second(), TimeOfDay().Milliseconds()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        // The run's length is the least width: month 7 is "07" under "MM" and "7" under "M", while
        // 12 is "12" under both.
        if (const std::size_t index = Letters.find(run.front()); index != Letters.npos)
            text += Format("{:0{}}", run == "yy" ? numbers[index] % 100 : numbers[index], run.size());
        else
            text += run;
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    constexpr int ThisCentury = 2000;
    // Fields that the pattern leaves out keep these values: the first of January of year 1, at
    // midnight.
    Numbers numbers{1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const std::size_t index = Letters.find(run.front()); index != Letters.npos) {
            const std::optional<int> number = TakeNumber(text, run.size());
            if (!number)
                return std::nullopt;
            // Under "yy", 24 becomes 2024 and 99 becomes 2099.
            numbers[index] = *number + (run == "yy" ? ThisCentury : 0);
        } else if (text.starts_with(run)) {
            text.remove_prefix(run.size());
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second, millisecond] = numbers;
    const std::optional<DateTime> time = From(year, month, day, hour, minute, second);
    if (!time || !text.empty())
        return std::nullopt;
    return *time + TimeSpan::FromMilliseconds(millisecond);
}

} // namespace lanternook
