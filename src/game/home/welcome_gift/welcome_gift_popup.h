#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

struct WelcomeGiftPopupProperties {
    Rewards rewardInfoList;
    Ref<Node> rewardAnimationTargetTransform;
    /// When the last reward has landed.
    Action closeAction;
};

struct WelcomeGiftPopupView {
    void Describe(Fields& fields) { fields("subscriptionRewardItems", subscriptionRewardItems); }

    std::vector<Ref<RewardItem>> subscriptionRewardItems;
};

/// Shows as much of the welcome gift as it has room for. All of it has been granted already.
class WelcomeGiftPopup final : public Popup<WelcomeGiftPopupView, WelcomeGiftPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void ClaimButtonClicked();

    std::vector<Ref<RewardItem>> _activeRewardObject;
};

} // namespace lanternook
