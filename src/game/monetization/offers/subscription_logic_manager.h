/*
 * Answers no to each question of whether the subscription may be shown, whatever the state of the
 * game, while its daily rewards can still be read.
 */
#pragma once

#include "game/home/rewards/reward_info.h"

#include <vector>

namespace lanternook {

/// The subscription is not on offer.
struct SubscriptionLogicManager {
    static bool IsSubscriptionAvailable() { return false; }
    static bool IsSubscriptionPopupShownAvailable() { return false; }
    static bool IsSubscriptionMenuButtonAvailable() { return false; }
    static bool IsSubscriptionEndGameButtonAvailable() { return false; }

    static std::vector<RewardInfo> GetSubscriptionDailyRewards();
};

} // namespace lanternook
