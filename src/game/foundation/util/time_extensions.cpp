#include "game/foundation/util/time_extensions.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"

#include <cmath>

namespace lanternook {
namespace {

std::string TwoDigits(double number) {
    const auto whole = static_cast<std::int64_t>(number);
    return Format("{}{:02}", whole < 0 ? "-" : "", std::abs(whole));
}

struct Counter {
    std::string large;
    std::string small;
};

Counter TwoLargestUnits(TimeSpan span, const TimeSpanExtensions::UnitTags& tags) {
    if (span.TotalDays() >= 1)
        return {TwoDigits(span.TotalDays()) + tags.day, TwoDigits(span.Hours()) + tags.hour};
    if (span.TotalHours() >= 1)
        return {TwoDigits(span.TotalHours()) + tags.hour, TwoDigits(span.Minutes()) + tags.minute};
    return {TwoDigits(span.TotalMinutes()) + tags.minute, TwoDigits(span.Seconds()) + tags.second};
}

} // namespace

std::string TimeSpanExtensions::ToCounterFormat(TimeSpan span) {
    const Counter counter = TwoLargestUnits(span, {});
    return counter.large + ":" + counter.small;
}

std::string TimeSpanExtensions::ToCounterFormatWithTag(TimeSpan span, const UnitTags& tags) {
    const Counter counter = TwoLargestUnits(span, tags);
    return counter.large + counter.small;
}

std::string TimeSpanExtensions::ToCounterHourMinuteSecondFormat(TimeSpan span) {
    return Format("{}:{}:{}", TwoDigits(span.Hours()), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

int StopwatchExtensions::GetSeconds(TimeSpan elapsed) {
    return static_cast<int>(std::nearbyint(std::trunc(elapsed.TotalMilliseconds()) / 1000));
}

std::int64_t DateTimeExtensions::ToUnixTime(DateTime local) {
    return WallClock::ToUtc(local).UnixSeconds();
}

std::int64_t DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime local) {
    return WallClock::ToUtc(local).UnixMilliseconds();
}

} // namespace lanternook
