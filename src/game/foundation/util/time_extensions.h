#pragma once

#include "engine/core/date_time.h"

namespace lanternook {

/// Countdown texts. Every number is cut off, not rounded, and has at least two digits.
struct TimeSpanExtensions {
    /// The two largest units, such as "02:05": days and hours, hours and minutes, or minutes and seconds.
    static std::string ToCounterFormat(TimeSpan span);
    /// The same two units, such as "02h05m" in English.
    static std::string ToCounterFormatWithTag(TimeSpan span);
    /// Such as "02:03:04". Whole days are not shown.
    static std::string ToCounterHourMinuteSecondFormat(TimeSpan span);
};

struct StopwatchExtensions {
    /// To the nearest second, halves to even.
    static int GetSeconds(TimeSpan elapsed);
};

struct DateTimeExtensions {
    static std::int64_t ToUnixTime(DateTime local);
    static std::int64_t ToUnixTimeMilliSeconds(DateTime local);
};

} // namespace lanternook
