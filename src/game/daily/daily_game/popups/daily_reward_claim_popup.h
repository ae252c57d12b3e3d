#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/rewards/popups/reward_stage.h"

namespace lanternook {

class DailyButton;
class DailyTaskButton;

struct DailyRewardClaimPopupProperties {
    RewardInfo rewardInfo;
    /// Where the icon flies to.
    Ref<Node> nextLevelButtonRectTransform;
    /// On the screen behind the popup. They show their gains once the popup has closed.
    Ref<DailyButton> dailyButton;
    Ref<DailyTaskButton> dailyTaskButton;
};

/// Presents the daily level's reward, which is already in stock, and grants it a second time for a video.
class DailyRewardClaimPopup final : public Popup<RewardClaimPopupView, DailyRewardClaimPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnClosingAnimationComplete() override;
    void RewardedVideoClaimButtonClicked();
    void OnVideoPaid();
};

} // namespace lanternook
