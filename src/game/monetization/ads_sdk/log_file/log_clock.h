#pragma once

#include "engine/core/date_time.h"

#include <atomic>

namespace lanternook {

/// The game's local time, for any thread. `WallClock` may have been set, and only the main thread can ask it, so the
/// others go by the machine's clock and by how far apart the two were when the main thread last looked.
class LogClock {
public:
    DateTime Now();

private:
    std::atomic<std::int64_t> _ticksAheadOfMachine = 0;
};

} // namespace lanternook
