#pragma once

#include "engine/core/date_time.h"

namespace lanternook {

/// The date and the time of day: the machine's, unless a test supplies them. Main thread only, so hand another thread
/// the `DateTime` that it needs.
class WallClock {
public:
    /// Local time.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();

    // Unlike the rest, these two are safe on any thread.
    static DateTime MachineUtcNow();
    static DateTime ToLocal(DateTime utc);

    /// A local time that comes twice is taken for its first coming; one that the clocks skip, for an hour later.
    static DateTime ToUtc(DateTime local);
    /// How far local time is ahead of UTC when daylight saving is not in force.
    static TimeSpan BaseUtcOffset();

    /// From now on the clock no longer follows the machine's: it starts at this local time and runs with the frames.
    static void Set(DateTime local);
    /// A name such as "Europe/Berlin". Call it before `Set`.
    static void SetTimeZone(const std::string& name);
};

} // namespace lanternook
