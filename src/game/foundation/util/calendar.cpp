#include "game/foundation/util/calendar.h"

#include "engine/core/wall_clock.h"

namespace lanternook {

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
    return TimeSpan::FromDays(1) - WallClock::Now().TimeOfDay();
}

DateTime Calendar::StartOfWeek() {
    constexpr int DaysInWeek = 7;
    const DateTime today = WallClock::Today();
    const int daysSinceMonday = (static_cast<int>(today.GetDayOfWeek()) + DaysInWeek - 1) % DaysInWeek;
    return today.AddDays(-daysSinceMonday);
}

} // namespace lanternook
