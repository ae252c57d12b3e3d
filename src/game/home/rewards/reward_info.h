#pragma once

#include <string>

namespace lanternook {

enum class RewardType {
    HINT,
    LIFE, ///< Minutes of unlimited life.
    ROCKET,
    SUBS,
    EPICCAT,
};

/// Where a grant comes from, as analytics reports it.
enum class RewardResource {
    LEVELEND,
    LEVELEND_RWD,
    DAILYEND,
    DAILYEND_RWD,
    INGAME_RWD,
    DAILYQUEST,
    ROCKET_INTRODUCTION,
    FORTUNEWHEELFREE,
    FORTUNEWHEELAD,
    SUBSCRIPTION,
    STARTER_PACK,
    COLLECTION,
    DAILY_PROGRESS,
    DAILY_TASK,
    DAILY_TASK_REWARDED_VIDEO,
    WELCOME_GIFT,
    HINT_POPUP_PURCHASE,
    CUPSANDBALL,
    HARD_LEVEL_EVENT,
    YARN_EVENT,
    ATT_POPUP,
};

/// An amount of one thing. Only the level-end calculators fill in the last three fields.
struct RewardInfo {
    std::string ToString() const;

    friend bool operator==(const RewardInfo&, const RewardInfo&) = default;

    RewardType rewardType = RewardType::HINT;
    int rewardAmount = 0;
    /// Whether the position that was asked about pays.
    bool hasReward = false;
    /// The stretch of reward progress that ends in this reward: after the first, up to and including the second.
    int progressStartingLevel = 0;
    int progressEndingLevel = 0;
};

} // namespace lanternook
