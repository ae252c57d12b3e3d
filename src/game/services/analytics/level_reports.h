#pragma once

#include "game/daily/daily_game/daily_game_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

/// What `LogManager` sends as levels start and end. A fail goes under the name of a completion, with the status 0.
struct LevelReports {
    /// Reports each level number once, and again after a normal level was failed.
    static void OnLevelCreated();
    // These two also say that the level's stored statistics can go.
    static void OnLevelCompleted(const LevelCompleteEventParameters& level);
    static void OnLevelFailed(const LevelFailedEventParameters& level);
    static void OnDailyLevelCompleted(const DailyLevelCompleteEventParameters& level);
    static void OnDailyLevelFailed(const DailyLevelFailedEventParameters& level);
};

} // namespace lanternook
