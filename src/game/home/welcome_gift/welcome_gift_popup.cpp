/*
 * Fills the reward items when the popup is refreshed and keeps those that were filled, so that the
 * claim button can fly exactly these to the target. The claim only animates and closes; it adds
 * nothing to the player's stock.
 */
#include "game/home/welcome_gift/welcome_gift_popup.h"

#include "game/home/rewards/views/reward_flights.h"

namespace lanternook {

const ComponentTypes<WelcomeGiftPopup> Types;

void WelcomeGiftPopup::Refresh() {
    _activeRewardObject = FillRewardItems(_view.subscriptionRewardItems, _properties.rewardInfoList);
}

void WelcomeGiftPopup::ClaimButtonClicked() {
    // The flights are given the popup's parent rather than the popup, which closes on the next
    // line.
    RewardItemAnimationController::FlyRewards(_activeRewardObject, GetNode().Parent(),
                                              _properties.rewardAnimationTargetTransform, _properties.closeAction);
    CloseSelf();
}

void WelcomeGiftPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("ClaimButtonClicked", Bind(&WelcomeGiftPopup::ClaimButtonClicked));
}

} // namespace lanternook
