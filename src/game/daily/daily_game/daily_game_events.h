#pragma once

#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"

#include <memory>

namespace lanternook {

class DailyLevelStatistics;

struct DailyGameCreatedEventParameters {
    bool isTutorialShown = false;
};
/// Right after a daily level's `LevelCreatedEvent`.
struct DailyGameCreatedEvent : EventKey<DailyGameCreatedEventParameters> {};
struct DailyGameLevelStartTutorialShownEvent : EventKey<> {};

struct DailyLevelCompleteEventParameters {
    /// The level's order: its slot plus 10000.
    int levelIndex = 0;
    std::shared_ptr<DailyLevelStatistics> levelStatistics;
    /// This level included.
    int completedDailyCount = 0;
};
struct DailyLevelCompleteEvent : EventKey<DailyLevelCompleteEventParameters> {};

struct DailyLevelFailedEventParameters {
    int levelIndex = 0;
    std::shared_ptr<DailyLevelStatistics> levelStatistics;
    FailType failType = FailType::MOVECOUNT;
};
struct DailyLevelFailedEvent : EventKey<DailyLevelFailedEventParameters> {};
/// The player gives up, from the time-up popup.
struct DailyLevelLeaveEvent : EventKey<> {};

} // namespace lanternook
