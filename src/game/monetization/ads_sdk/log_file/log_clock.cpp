/*
 * Asks the game's clock on the main thread and stores its lead over the machine's clock, which
 * other threads add to the machine's time.
 */
#include "game/monetization/ads_sdk/log_file/log_clock.h"

#include "engine/core/main_queue.h"
#include "engine/core/wall_clock.h"

namespace lanternook {

DateTime LogClock::Now() {
    const DateTime machine = WallClock::ToLocal(WallClock::MachineUtcNow());
    if (!MainQueue::IsMainThread())
        return machine + TimeSpan{_ticksAheadOfMachine};
    const DateTime now = WallClock::Now();
    // If the game's clock is an hour ahead, other threads add that hour until the main thread
    // calls again. Before its first call they add nothing.
    _ticksAheadOfMachine = (now - machine).ticks;
    return now;
}

} // namespace lanternook
