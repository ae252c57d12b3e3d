/*
 * Derives day stamps, weekday keys and week boundaries from the wall clock.
 */
#include "game/foundation/util/calendar.h"

#include "engine/core/wall_clock.h"

namespace lanternook {
namespace {

int DaysAfterMonday(DayOfWeek day) {
    constexpr int DaysInWeek = 7;
    // Shifts the numbering from Sunday = 0 to Monday = 0: Sunday gives (0 + 6) % 7 = 6, Monday
    // gives 0.
    return (static_cast<int>(day) + DaysInWeek - 1) % DaysInWeek;
}

} // namespace

std::string Calendar::TodayStamp() {
    return WallClock::Now().ToString("yy-MM-dd");
}

std::string Calendar::DayMonthYear(DateTime date) {
    return date.ToString("ddMMyyyy");
}

std::string Calendar::WeekdayKey() {
    return std::to_string(static_cast<int>(WallClock::Now().GetDayOfWeek()));
}

TimeSpan Calendar::TimeUntilMidnight() {
    // At midnight exactly this is a whole day, not zero.
    return TimeSpan::FromDays(1) - WallClock::Now().TimeOfDay();
}

DateTime Calendar::ThisWeeks(DayOfWeek day) {
    const DateTime today = WallClock::Today();
    // On a Wednesday, Sunday is 6 - 2 = 4 days ahead and Monday 0 - 2, two days back.
    return today.AddDays(DaysAfterMonday(day) - DaysAfterMonday(today.GetDayOfWeek()));
}

} // namespace lanternook
