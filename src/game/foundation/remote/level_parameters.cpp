#include "game/foundation/remote/level_parameters.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {
namespace {

std::vector<int> DiscardedCats(const OrderedMap<std::string>& byLevel, std::string_view level) {
    std::vector<int> cats;
    if (const std::string* const list = byLevel.Find(level))
        for (const std::string& piece : Split(*list, ','))
            if (const std::optional<int> cat = ParseInt(piece))
                cats.push_back(*cat);
    return cats;
}

} // namespace

InGameRewardedRemoteConfigParameter::InGameRewardedRemoteConfigParameter() {
    const HintPopupInGameRewardedConfig& offer = Remote().HintPopupInGameRewardedConfig;
    isActive = offer.InGameRewardedIsActive;
    isActiveInDaily = offer.InGameRewardedIsActiveInDaily;
    startingLevel = offer.InGameRewardedStartingLevel;
    levelStartChance = offer.InGameRewardedLevelStartChance;
    appearTime = offer.InGameRewardedAppearTime;
    leaveTime = offer.InGameRewardedLeaveTime;
    lastCatsAppearAmount = offer.InGameRewardedLastCatAppearAmount;
    hintAmount = offer.InGameHintAmount;

    const InGameRewardedTypeConfig& variant = Remote().InGameRewardedTypeConfig;
    const auto type = static_cast<InGameRewardedType>(variant.InGameRewardedType);
    inGameRewardedType = EnumName(type).empty() ? InGameRewardedType::DEFAULT : type;
    reAppearTime = variant.InGameReappearTime;
    streakCount = Remote().InGameRewardedStreakCount;
}

LevelInfoRemoteConfigParameter::LevelInfoRemoteConfigParameter(std::string_view levelId, bool isLegendary)
    : discardedCatList(
          DiscardedCats(isLegendary ? Remote().LegendaryLevelInfoParameters : Remote().LevelInfoParameters, levelId)) {}

DailyLevelInfoRemoteConfigParameter::DailyLevelInfoRemoteConfigParameter(int levelIndex)
    : discardedCatList(DiscardedCats(Remote().DailyLevelInfoParameters, std::to_string(levelIndex + 1))) {}

} // namespace lanternook
