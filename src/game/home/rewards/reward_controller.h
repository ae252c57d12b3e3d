#pragma once

#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// The only place that turns a reward into stock, and the only one that tells the bus of a change in stock.
class RewardController {
public:
    /// From now on every hint and rocket that is used is reported.
    static void Initialize();

    /// Ignores `hasReward`. A subscription or an epic cat is no stock, so granting one does nothing.
    static void RewardIncreaseSystem(const RewardInfo& reward, RewardResource source);
    static void RewardIncreaseSystem(const Rewards& rewards, RewardResource source);
    /// Pays for the normal level just completed, if it pays. Call it after the stored level has advanced.
    static void LevelEndRewardControl();
    static void DailyLevelEndRewardControl();

    /// Reads "L|30". Throws `std::invalid_argument` where `ParseReward` would give nothing.
    static RewardInfo GetRewardInfo(std::string_view rewardString);
    /// The rockets for ROCKET, and the hints for anything else.
    static int GetCurrencyCount(RewardType rewardType);
};

} // namespace lanternook
