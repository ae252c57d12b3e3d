#pragma once

#include "engine/core/date_time.h"

namespace lanternook {

/// The local days and weeks that the timed features turn over on. Players' stores hold both forms of stamp, so each
/// feature keeps the one it has.
class Calendar {
public:
    /// "25-03-07".
    static std::string TodayStamp();
    /// "07032025".
    static std::string DayMonthYear(DateTime date);
    /// What remote configuration calls today: "0" on Sunday to "6" on Saturday.
    static std::string WeekdayKey();

    static TimeSpan TimeUntilMidnight();
    /// The midnight at which that day begins, in the week that runs from the last Monday to the next Sunday.
    static DateTime ThisWeeks(DayOfWeek day);
};

} // namespace lanternook
