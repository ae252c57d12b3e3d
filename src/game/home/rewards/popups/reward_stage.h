#pragma once

#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

class CanvasGroup;

/// The darkened screen on which a reward is presented: the parts of the "RewardStage" piece.
struct RewardStage {
    static constexpr float BackgroundAlpha = 252 / 255.0f;

    /// All of it unseen, at once.
    void Clear() const;
    void Describe(Fields& fields);

    Ref<CanvasGroup> background;
    /// Its rays turn by themselves.
    Ref<Node> sunflower;
    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> tapToClaimText;
};

/// One reward on the stage, with the offer to double it: the parts of the "RewardClaimScreen" piece.
struct RewardClaimPopupView : RewardStage {
    /// The icon and the texts. Where the icon stands is left to the opening.
    void ShowReward(const RewardInfo& reward, bool isVideoOffered) const;
    /// The stage and the video button, which leaves the reward alone on the screen.
    void ClearAround() const;
    void Describe(Fields& fields);

    Ref<RewardItem> rewardItem;
    Ref<Node> rewardShine;
    Ref<CanvasGroup> rewardedVideoButtonCanvasGroup;
    Ref<ZorlaTMPText> tapToClaimRewardedText;
};

} // namespace lanternook
