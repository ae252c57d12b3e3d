/*
 * Decides whether the gift is due, reads it from the remote configuration, grants it and opens the
 * popup that shows it. Each way through the offer hands on `next` exactly once, directly or as the
 * popup's close action, since the chain of popups waits for it.
 */
#include "game/home/welcome_gift/welcome_gift_manager.h"

#include "engine/core/strings.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/welcome_gift/welcome_gift_popup.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {

void WelcomeGiftManager::Offer(const Ref<Node>& popupHolder, const Ref<Node>& target, const Action& next) {
    if (!IsWelcomeGiftPopupAvailable()) {
        next();
        return;
    }
    const std::optional<Rewards> gift = GetWelcomeGiftReward();
    if (!gift) {
        // It stays due, for when the configuration has been put right.
        HalvoLog::ErrorLog(Format("Malformed welcome gift: '{}'", Remote().WelcomeGiftConfig.Rewards), "WelcomeGift");
        next();
        return;
    }
    // Marked and granted before the popup opens, so a game stopped while it is showing has the
    // gift already and does not offer it again.
    SetWelcomeGiftShown(1);
    RewardController::RewardIncreaseSystem(*gift, RewardResource::WELCOME_GIFT);
    Popups().OpenPopup<WelcomeGiftPopup>(
        {.rewardInfoList = *gift, .rewardAnimationTargetTransform = target, .closeAction = next}, popupHolder);
}

bool WelcomeGiftManager::IsWelcomeGiftPopupAvailable() {
    const WelcomeGiftConfig& config = Remote().WelcomeGiftConfig;
    const int level = PlayerPrefsManager::GetLevel();
    // The window includes its start but not its end: from 5 to 10 it covers levels 5 to 9.
    return config.IsActive && config.StartingLevel <= level && level < config.FinishingLevel &&
           PlayerPrefsManager::GetHintCount() <= 0 && !IsWelcomeGiftShown();
}

std::optional<Rewards> WelcomeGiftManager::GetWelcomeGiftReward() {
    return ParseRewardList(Remote().WelcomeGiftConfig.Rewards);
}

} // namespace lanternook
