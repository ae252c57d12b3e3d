/*
 * Grants the goods of a completed purchase. `Initialize` subscribes `Deliver` to
 * `IAPCompletedEvent`, and `Deliver` chooses by product between storing a status, taking the
 * banner down and paying rewards through `RewardController`. It keeps no record of purchases, so a
 * repeated event would pay again: whoever fires it must have sorted out repeats.
 */
#include "game/monetization/purchases/iap_event_listener.h"

#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/reward_controller.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"

namespace lanternook {
namespace {

void Deliver(const IAPCompletedEventParameters& purchase) {
    switch (const IAPProduct product = purchase.product.productEnum) {
    case IAPProduct::NOAD:
        PlayerPrefsManager::SetNoAdStatus(1);
        Service<AdManager>().HideBanner();
        Service<AdManager>().DestroyBanner();
        break;
    case IAPProduct::SUBS:
    // Here the banner is only hidden, not destroyed, and no status is stored.
    case IAPProduct::SUBS_TRIAL: Service<AdManager>().HideBanner(); break;
    case IAPProduct::STARTER_PACK:
        PlayerPrefsManager::SetStarterPackStatus(1);
        RewardController::RewardIncreaseSystem(StarterPackLogicManager::GetStarterPackRewards(),
                                               RewardResource::STARTER_PACK);
        break;
    case IAPProduct::HINT_POPUP_PRODUCT_1:
    case IAPProduct::HINT_POPUP_PRODUCT_2:
        RewardController::RewardIncreaseSystem(HintPackReward(product), RewardResource::HINT_POPUP_PURCHASE);
        break;
    }
}

} // namespace

void IAPEventListener::Initialize() {
    GlobalBus().Subscribe<IAPCompletedEvent>(&Deliver);
}

RewardInfo HintPackReward(IAPProduct pack) {
    const HintPopupInGameRewardedConfig& config = Remote().HintPopupInGameRewardedConfig;
    // Anything but the first pack gets the second pack's amount, so callers must pass one of the
    // two.
    return {RewardType::HINT,
            pack == IAPProduct::HINT_POPUP_PRODUCT_1 ? config.HintPopupProduct1Amount : config.HintPopupProduct2Amount};
}

} // namespace lanternook
