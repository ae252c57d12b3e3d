/*
 * Reads the subscription's daily rewards from the remote configuration, and falls back to
 * `Rewards()` when the list yields no value.
 */
#include "game/monetization/offers/subscription_logic_manager.h"

#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {

std::vector<RewardInfo> SubscriptionLogicManager::GetSubscriptionDailyRewards() {
    return ParseOfferList(Remote().SubscriptionConfig.Rewards).value_or(Rewards());
}

} // namespace lanternook
