/*
 * Loads the table of reward looks and words a reward's amount. The table is read once, when the
 * manager is constructed, and lookups then search it in order. `RewardLook` reaches the manager as
 * a service, so that has to be registered before anything asks for a look.
 */
#include "game/home/rewards/views/reward_properties.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

// The shape of the data's top level: an object whose one field is the list.
struct RewardAnimationPropertiesScriptableObject {
    std::vector<RewardProperties> rewardProperties;

    void Describe(JsonFields& fields) { fields("rewardProperties", rewardProperties); }
};

} // namespace

void RewardProperties::Describe(JsonFields& fields) {
    // The type and the icon are stored as names, so they are read into locals first and converted
    // once both are filled.
    std::string typeName;
    std::string iconName;
    fields("rewardType", typeName);
    fields("rewardIcon", iconName);
    // A name that is no `RewardType` fails the load here, instead of leaving an entry with the
    // default HINT.
    rewardType = ParseEnum<RewardType>(typeName).value();
    rewardIcon = Sprite::Named(iconName);

    fields("panelRewardSize", panelRewardSize);
    fields("panelRewardPosition", panelRewardPosition);
    fields("panelRewardTextSize", panelRewardTextSize);
    fields("panelRewardTextPosition", panelRewardTextPosition);
    fields("panelRewardTextFontSize", panelRewardTextFontSize);
    fields("dailyQuestRewardSize", dailyQuestRewardSize);
    fields("dailyQuestRewardPosition", dailyQuestRewardPosition);
    fields("dailyQuestRewardTextSize", dailyQuestRewardTextSize);
    fields("dailyQuestRewardTextPosition", dailyQuestRewardTextPosition);
    fields("dailyQuestRewardTextFontSize", dailyQuestRewardTextFontSize);
}

RewardAnimationPropertiesManager::RewardAnimationPropertiesManager()
    : _rewardProperties(
          ResourcesManager::GetScriptableObject<RewardAnimationPropertiesScriptableObject>("RewardProperties")
              .value()
              .rewardProperties) {}

// A second entry of the same type is never reached. The pointer leads into the manager's own list,
// which does not change after construction, so it holds as long as the manager lives.
const RewardProperties* RewardAnimationPropertiesManager::GetRewardProperties(RewardType rewardType) const {
    const auto entry = std::ranges::find(_rewardProperties, rewardType, &RewardProperties::rewardType);
    return entry == _rewardProperties.end() ? nullptr : &*entry;
}

// Callers get a reference and need no null check; a gap in the table shows up as an exception that
// names the type.
const RewardProperties& RewardLook(RewardType rewardType) {
    const RewardProperties* const entry = Service<RewardAnimationPropertiesManager>().GetRewardProperties(rewardType);
    if (!entry)
        throw std::logic_error(Format("RewardProperties has no entry for {}", EnumName(rewardType)));
    return *entry;
}

std::string RewardAmountText(const RewardInfo& reward) {
    // The amount of LIFE counts minutes, so 90 is shown as a time of an hour and a half, while 5
    // of ROCKET is plainly "x5".
    if (reward.rewardType == RewardType::LIFE)
        return "+" + ZorlaTMPText::CounterWithTag(TimeSpan::FromMinutes(reward.rewardAmount));
    return "x" + std::to_string(reward.rewardAmount);
}

} // namespace lanternook
