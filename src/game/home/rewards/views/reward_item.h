#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/reward_text.h"

#include <span>

namespace lanternook {

/// A reward's icon and amount. The icon is what flies when the reward is handed out.
class RewardItem : public Component {
public:
    /// Also shows the item.
    void SetRewardProperties(const RewardInfo& reward, Sprite rewardSprite);
    /// With the icon that its type has everywhere.
    void SetRewardProperties(const RewardInfo& reward);
    virtual void SetRewardAmountText(const RewardInfo& reward);

    void Describe(Fields& fields) override;

    Ref<Node> rewardIconRectTransform;
    Ref<Image> rewardImage;
    Ref<ZorlaTMPText> rewardAmountText;
    /// Switched on when the item lands.
    Ref<Node> rewardParticle;
};

/// In a track's balloon, where unlimited life has a wider place.
class BalloonRewardItem final : public RewardItem {
public:
    void SetRewardAmountText(const RewardInfo& reward) override;
};

using GiftBoxRewardItem = RewardItem;
using StarterPackRewardItem = RewardItem;
using SubscriptionRewardItem = RewardItem;
using HintPopupProductItem = RewardItem;
using ATTPopupRewardItem = RewardItem;

/// Shows as many of the rewards as there are slots and hides the slots left over. Returns those in use.
std::vector<Ref<RewardItem>> FillRewardItems(std::span<const Ref<RewardItem>> slots, const Rewards& rewards);

/// The small icon and amount of the reward that a progress bar leads to.
class RewardSlot final : public Component {
public:
    void Show(const RewardInfo& reward);

    void Describe(Fields& fields) override;

    Ref<Image> rewardIcon;
    Ref<ZorlaTMPText> rewardAmountText;
};

} // namespace lanternook
