/*
 * Answers from the stored preferences and the remote configuration, and keeps no state of its own.
 */
#include "game/home/rocket/rocket_manager.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

bool RocketManager::HasRocketsToFire() {
    return PlayerPrefsManager::GetRocketCount() > 0 && PlayerPrefsManager::IsRocketEnable();
}

bool RocketManager::IsRocketTutorialAvailable() {
    return HasRocketsToFire() && !PlayerPrefsManager::IsRocketTutorialDone();
}

bool RocketManager::IsRocketIntroductionAvailable() {
    const RocketConfig& config = Remote().RocketConfig;
    if (PlayerPrefsManager::IsRocketIntroductionDone() || !config.IsActive ||
        PlayerPrefsManager::GetLevel() < config.StartLevel)
        return false;
    // Stored before the answer is given, so a second call says no. A refusal stores nothing: with
    // a `StartLevel` of 5, level 4 is refused and level 5 may still get its yes.
    PlayerPrefsManager::SetRocketIntroduction(1);
    return true;
}

int RocketManager::GiftAmount() {
    return Remote().RocketConfig.GiftAmount;
}

RewardInfo RocketManager::IntroductionGift() {
    return {.rewardType = RewardType::ROCKET, .rewardAmount = GiftAmount()};
}

} // namespace lanternook
