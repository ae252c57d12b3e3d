#pragma once

#include "game/home/rewards/reward_info.h"

namespace lanternook {

/// Says where along the player's reward progress the normal levels pay. There is always at least one such position:
/// a remote table that is malformed or pays nothing leaves the previous one in force.
class RewardCalculator {
public:
    /// What this position pays, and the stretch that it lies in. Past the table its last stretch repeats for ever.
    static RewardInfo GetRewardInfo(int level);
    /// Only the type and the amount of the first reward at or after this position, or else of the last one.
    static RewardInfo GetNextReward(int level);
    static int GetFirstRewardLevel();
};

/// Daily levels pay from a short list, in turn.
class RewardCalculatorDailyGame {
public:
    /// Takes any count: -1, which the very first daily level asks for, is the last of the list.
    static RewardInfo GetDailyReward(int completedDailyCount);
};

} // namespace lanternook
