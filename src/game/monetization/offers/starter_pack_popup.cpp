/*
 * Shows the starter pack's rewards, price and optional countdown, and closes when the time runs
 * out or the pack is bought. Refresh fills the view and remembers which reward items are in use,
 * and OnPurchased later sends those same items flying. The rewards come in with the opening
 * properties, while the timer and price are read from their managers.
 */
#include "game/monetization/offers/starter_pack_popup.h"

#include "engine/core/time.h"
#include "game/home/rewards/views/reward_flights.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {

const ComponentTypes<StarterPackPopup> Types;

void StarterPackPopupView::Describe(Fields& fields) {
    fields("rewardHolder", rewardHolder);
    fields("starterPackRewardItems", starterPackRewardItems);
    fields("topInfoTextObject", topInfoTextObject);
    fields("topCountdownObject", topCountdownObject);
    fields("bottomInfoTextObject", bottomInfoTextObject);
    fields("countdownText", countdownText);
    fields("purchaseButtonText", purchaseButtonText);
}

void StarterPackPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Handle("PurchaseButtonOnClick", [] { IAPManager::BuyProduct(IAPProduct::STARTER_PACK); });
}

void StarterPackPopup::Refresh() {
    const bool hasTimer = StarterPackLogicManager::IsEndDateTimerActive();
    // The plain text on top and the countdown take turns: just one of the two is shown.
    _view.topInfoTextObject->SetActive(!hasTimer);
    _view.topCountdownObject->SetActive(hasTimer);
    _view.bottomInfoTextObject->SetActive(hasTimer);
    _view.countdownText->ToCounterFormatWithTagForStarterPack(StarterPackLogicManager::GetRemainingTime());
    _view.purchaseButtonText->SetText(IAPManager::GetProductPriceString(IAPProduct::STARTER_PACK));
    ShowRewards();
}

void StarterPackPopup::ShowRewards() {
    _activeRewardItems = FillRewardItems(_view.starterPackRewardItems, _properties.rewardInfoList);
    // Hides the holders left over. With three rewards and five holders, slots 3 and 4 are switched
    // off.
    for (std::size_t slot = 0; slot < _view.rewardHolder.size(); ++slot)
        _view.rewardHolder[slot]->SetActive(slot < _activeRewardItems.size());
}

// Works about once a second, and only while the popup is open and has a timer.
void StarterPackPopup::OnUpdate() {
    if (Time::Elapsed() < _updateTime || !IsOpen() || !StarterPackLogicManager::IsEndDateTimerActive())
        return;
    _updateTime = Time::Elapsed() + 1;
    _view.countdownText->ToCounterFormatWithTagForStarterPack(StarterPackLogicManager::GetRemainingTime());
    // Closes with up to one second left, by the same rule that hides the button.
    if (StarterPackLogicManager::IsCountdownOver())
        CloseSelf();
}

void StarterPackPopup::OnPurchased(IAPProduct product) {
    if (product != IAPProduct::STARTER_PACK)
        return;
    // The flight gets closeAction to run, so the popup must not call it as well. It also gets the
    // popup's parent node, not the popup's own, which is about to close.
    RewardItemAnimationController::FlyRewards(_activeRewardItems, GetNode().Parent(),
                                              _properties.rewardAnimationTargetTransform, _properties.closeAction);
    // Runs right after the flight is started, and before the popup closes.
    _properties.purchaseCompleteAction();
    CloseSelf();
}

} // namespace lanternook
