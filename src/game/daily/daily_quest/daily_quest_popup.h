#pragma once

#include "game/daily/goal_views.h"
#include "game/foundation/popups/popup.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

struct DailyQuestPopupView {
    Ref<Image> dailyQuestPopupIconImage;
    Ref<ZorlaTMPText> headerText;
    Ref<ZorlaTMPText> countDownText;
    Ref<ZorlaTMPText> dailyQuestAmountText;
    Ref<ZorlaTMPText> progressText;
    Ref<ZorlaTMPText> rewardAmountText;
    Ref<ZorlaTMPText> contextText;
    Ref<ZorlaTMPText> confirmButtonText;
    Ref<Node> progressRectTransform;
    Ref<Node> tickTransform;
    Ref<Node> tickParticleObject;
    Ref<Image> rewardIconImage;
    Ref<ShineEffect> confirmButtonShine;

    void Describe(Fields& fields);
};

using DailyQuestPopupProperties = GoalPopupProperties;

/// Today's quest: the way to its next reward, and the button that claims it. It closes by itself at midnight, and never
/// pays for an earlier day's progress.
class DailyQuestPopup final : public Popup<DailyQuestPopupView, DailyQuestPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnOpeningAnimationComplete() override;
    void OnClosingAnimationComplete() override;
    void OnUpdate() override;

    void ShowStage();
    void ShowReward(const RewardInfo& reward);
    void ShowCountdown();
    void OnConfirmButtonClicked();
    void OnClaimClicked();
    void BringInNextStage();

    SecondTicker _ticker;
    TweenHandle _claim;
};

} // namespace lanternook
