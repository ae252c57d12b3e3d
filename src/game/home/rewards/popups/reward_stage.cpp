/*
 * Holds what the reward popups have in common: blanking the stage before an opening and laying out
 * a single reward by its type. The methods are const because they change the nodes referred to,
 * not the references, so a copy of a view held by an animation acts on the same screen.
 */
#include "game/home/rewards/popups/reward_stage.h"

#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "game/home/rewards/views/reward_properties.h"

namespace lanternook {

void RewardStage::Clear() const {
    background->SetAlpha(0);
    sunflower->SetScale(0);
    headerText->SetAlpha(0);
    tapToClaimText->SetAlpha(0);
}

void RewardStage::Describe(Fields& fields) {
    fields("background", background);
    fields("sunflower", sunflower);
    fields("headerText", headerText);
    fields("tapToClaimText", tapToClaimText);
}

void RewardClaimPopupView::ShowReward(const RewardInfo& reward, bool isVideoOffered) const {
    const RewardProperties& look = RewardLook(reward.rewardType);
    rewardItem->SetRewardProperties(reward);
    ZorlaTMPText& amount = *rewardItem->rewardAmountText;
    amount.GetNode().SetAnchoredPosition(look.panelRewardTextPosition);
    amount.GetNode().SetSizeDelta(look.panelRewardTextSize);
    amount.fontSize = static_cast<float>(look.panelRewardTextFontSize);

    // The opening fades this group in whether or not a video is offered, so being inactive is what
    // keeps the button off the screen.
    rewardedVideoButtonCanvasGroup->SetActive(isVideoOffered);
    tapToClaimRewardedText->SetText(Localization::Get("claimKey") + " X2");
}

// The reward item is left alone, since the closing clears the stage first and then flies that item
// away.
void RewardClaimPopupView::ClearAround() const {
    Clear();
    rewardedVideoButtonCanvasGroup->SetAlpha(0);
    rewardShine->Hide();
}

void RewardClaimPopupView::Describe(Fields& fields) {
    RewardStage::Describe(fields);
    fields("rewardItem", rewardItem);
    fields("rewardShine", rewardShine);
    fields("rewardedVideoButtonCanvasGroup", rewardedVideoButtonCanvasGroup);
    fields("caption", tapToClaimRewardedText);
}

} // namespace lanternook
