/*
 * Shows the size of the rocket gift and passes the claim on to a `RewardClaimPopup`. That popup
 * gets this one's rocket image and the target from the properties, and this one then closes.
 */
#include "game/home/rocket/rocket_introduction_popup.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/popups/reward_claim_popup.h"
#include "game/home/rocket/rocket_manager.h"

namespace lanternook {

const ComponentTypes<RocketIntroductionPopup> Types;

void RocketIntroductionPopup::Refresh() {
    // Both texts and the claimed reward read the same `GiftAmount`, so they agree.
    _view.infoText->SetText(LocalizeWith("rocketPopupInfoKey", RocketManager::GiftAmount()));
    _view.amountText->SetText(Format("x{}", RocketManager::GiftAmount()));
}

void RocketIntroductionPopup::ClaimButtonOnClick() {
    // Given this popup's parent, so that the claim popup does not hang under the one about to
    // close.
    Popups().OpenPopup<RewardClaimPopup>({.rewardInfo = RocketManager::IntroductionGift(),
                                          .progressBarRewardRectTransform = _view.rocketImageRectTransform,
                                          .nextLevelButtonRectTransform = _properties.rocketClaimAnimTargetRect,
                                          .isRewardedButtonActive = false},
                                         GetNode().Parent());
    CloseSelf();
}

void RocketIntroductionPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    // Bound by its text: a layout has to spell the handler's name exactly so.
    fields.Handle("ClaimButtonOnClick", Bind(&RocketIntroductionPopup::ClaimButtonOnClick));
}

void RocketIntroductionPopupView::Describe(Fields& fields) {
    fields("rocketImageRectTransform", rocketImageRectTransform);
    fields("infoText", infoText);
    fields("amountText", amountText);
}

} // namespace lanternook
