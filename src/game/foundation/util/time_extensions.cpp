/*
 * Turns spans into countdown texts and local times into Unix time. Both two-unit formats take
 * their numbers from TwoLargestUnits, so they change units at the same moments, and the counters'
 * numbers all pass through TwoDigits.
 */
#include "game/foundation/util/time_extensions.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/text/localization.h"

#include <cmath>

namespace lanternook {
namespace {

// The cast cuts toward zero, and the sign is written apart so that the padding counts digits only:
// -5.7 gives "-05".
std::string TwoDigits(double number) {
    const auto whole = static_cast<std::int64_t>(number);
    return Format("{}{:02}", whole < 0 ? "-" : "", std::abs(whole));
}

struct Amount {
    double count;
    std::string_view unitKey;
};

// The first count is a total with its fraction, the second what is left beside it: 26 hours gives
// 1.08 days and 2 hours, shown as "01:02".
std::array<Amount, 2> TwoLargestUnits(TimeSpan span) {
    if (span.TotalDays() >= 1)
        return {{{span.TotalDays(), "dayShortKey"}, {double(span.Hours()), "hourShortKey"}}};
    if (span.TotalHours() >= 1)
        return {{{span.TotalHours(), "hourShortKey"}, {double(span.Minutes()), "minuteShortKey"}}};
    return {{{span.TotalMinutes(), "minuteShortKey"}, {double(span.Seconds()), "secondShortKey"}}};
}

} // namespace

std::string TimeSpanExtensions::ToCounterFormat(TimeSpan span) {
    const auto [large, small] = TwoLargestUnits(span);
    return TwoDigits(large.count) + ":" + TwoDigits(small.count);
}

std::string TimeSpanExtensions::ToCounterFormatWithTag(TimeSpan span) {
    std::string text;
    for (const Amount& amount : TwoLargestUnits(span))
        text += TwoDigits(amount.count) + Localization::Get(amount.unitKey);
    return text;
}

std::string TimeSpanExtensions::ToCounterHourMinuteSecondFormat(TimeSpan span) {
    return Format("{}:{}:{}", TwoDigits(span.Hours()), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

int StopwatchExtensions::GetSeconds(TimeSpan elapsed) {
    // Part milliseconds go first, so 2500.9 ms counts as 2.5 s and gives 2, where rounding it
    // directly would give 3.
    return static_cast<int>(std::nearbyint(std::trunc(elapsed.TotalMilliseconds()) / 1000));
}

std::int64_t DateTimeExtensions::ToUnixTime(DateTime local) {
    return WallClock::ToUtc(local).UnixSeconds();
}

std::int64_t DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime local) {
    return WallClock::ToUtc(local).UnixMilliseconds();
}

} // namespace lanternook
