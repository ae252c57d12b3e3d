/*
 * Formats a reward as five labelled lines, with the flag written as True or False and the type by
 * its name.
 */
#include "game/home/rewards/reward_info.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"

namespace lanternook {

std::string RewardInfo::ToString() const {
    return Format("HasReward:{}\nRewardType:{}\nRewardCount:{}\nStartLevel:{}\nEndLevel:{}",
                  hasReward ? "True" : "False", EnumName(rewardType), rewardAmount, progressStartingLevel,
                  progressEndingLevel);
}

} // namespace lanternook
