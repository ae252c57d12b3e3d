#pragma once

#include "engine/core/date_time.h"
#include "game/home/rewards/reward_info.h"

#include <vector>

namespace lanternook {

/// When the starter pack is on offer: from a level until a date, and never again once it is bought.
class StarterPackLogicManager {
public:
    /// From now on a fetch that brings another end date starts the count of forced showings afresh.
    static void Initialize();

    static bool IsStarterPackAvailable();
    /// Whether the popup should open by itself after this level. Whoever opens it counts the showing.
    static bool IsStarterPackPopupShownAvailable();
    static bool IsStarterPackMenuButtonAvailable();
    static bool IsStarterPackEndGameButtonAvailable();

    static bool IsEndDateTimerActive();
    static DateTime GetEndDateTime();
    static TimeSpan GetRemainingTime();
    /// A countdown ends with its last second.
    static bool IsCountdownOver() { return GetRemainingTime().TotalSeconds() <= 1; }
    static std::vector<RewardInfo> GetStarterPackRewards();
};

} // namespace lanternook
