#pragma once

#include "engine/render/sprite.h"
#include "game/home/rewards/reward_info.h"

#include <vector>

namespace lanternook {

class JsonFields;

/// How one type of reward is shown: large in a claim popup ("panel"), and small in a slot ("dailyQuest").
struct RewardProperties {
    RewardType rewardType = RewardType::HINT;
    Sprite rewardIcon;

    Vec2 panelRewardSize;
    Vec2 panelRewardPosition;
    Vec2 panelRewardTextSize;
    Vec2 panelRewardTextPosition;
    int panelRewardTextFontSize = 0;

    Vec2 dailyQuestRewardSize;
    Vec2 dailyQuestRewardPosition;
    Vec2 dailyQuestRewardTextSize;
    Vec2 dailyQuestRewardTextPosition;
    int dailyQuestRewardTextFontSize = 0;

    void Describe(JsonFields& fields);
};

/// Holds content/data/RewardProperties.json.
class RewardAnimationPropertiesManager {
public:
    RewardAnimationPropertiesManager();

    /// The first entry of that type, or null.
    const RewardProperties* GetRewardProperties(RewardType rewardType) const;

private:
    std::vector<RewardProperties> _rewardProperties;
};

/// Asks the manager that is registered as a service, and throws if it has no such entry.
const RewardProperties& RewardLook(RewardType rewardType);

/// "+30m" of unlimited life, "x3" of anything else.
std::string RewardAmountText(const RewardInfo& reward);

} // namespace lanternook
