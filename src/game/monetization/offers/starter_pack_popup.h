#pragma once

#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/views/reward_item.h"
#include "game/monetization/offers/offer_popup.h"

namespace lanternook {

struct StarterPackPopupView {
    std::vector<Ref<Node>> rewardHolder;
    /// One in each holder.
    std::vector<Ref<StarterPackRewardItem>> starterPackRewardItems;
    Ref<Node> topInfoTextObject;
    Ref<Node> topCountdownObject;
    Ref<Node> bottomInfoTextObject;
    Ref<ZorlaTMPText> countdownText;
    Ref<ZorlaTMPText> purchaseButtonText;

    void Describe(Fields& fields);
};

struct StarterPackPopupProperties {
    std::vector<RewardInfo> rewardInfoList;
    /// Where the rewards fly when the pack is bought.
    Ref<Node> rewardAnimationTargetTransform;
    Action purchaseCompleteAction;
    /// After the player has closed it, or the rewards have landed. Not when the offer runs out.
    Action closeAction;
};

/// Offers the starter pack, with as many of its rewards as there are slots. It closes itself when the offer ends.
class StarterPackPopup final : public OfferPopup<StarterPackPopupView, StarterPackPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnUpdate() override;
    void OnPurchased(IAPProduct product) override;
    void ShowRewards();

    std::vector<Ref<RewardItem>> _activeRewardItems;
    double _updateTime = 0;
};

} // namespace lanternook
