#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/rewards/popups/reward_stage.h"

namespace lanternook {

struct RewardClaimPopupProperties {
    RewardInfo rewardInfo;
    /// Where the icon comes from, and where it goes.
    Ref<Node> progressBarRewardRectTransform;
    Ref<Node> nextLevelButtonRectTransform;
    /// Hidden while the popup opens, and shown afterwards. Either may be empty.
    Ref<Node> progressBarRewardObject = nullptr;
    Ref<Node> progressBarTickObject = nullptr;
    Action closeAction = nullptr;
    bool isRewardedButtonActive = true;
};

/// Clears the stage at once and flies the reward into a button.
class RewardClaimPopupClosingAnimation final : public IAnimation {
public:
    RewardClaimPopupClosingAnimation(RewardClaimPopupView view, Ref<Node> rewardIconTarget, float amountFade = 0.15f)
        : _view(std::move(view)), _rewardIconTarget(std::move(rewardIconTarget)), _amountFade(amountFade) {}

    void Prepare() override { _view.ClearAround(); }
    void Animate() override;

private:
    RewardClaimPopupView _view;
    Ref<Node> _rewardIconTarget;
    float _amountFade;
};

/// Presents a reward that is already in stock, and grants it a second time for a video.
class RewardClaimPopup final : public Popup<RewardClaimPopupView, RewardClaimPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnClosingAnimationComplete() override { _properties.closeAction(); }
    bool IsVideoOffered() const;
    void RewardedVideoClaimButtonClicked();
    void OnVideoPaid();
};

} // namespace lanternook
