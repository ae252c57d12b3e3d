#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/rewards/popups/reward_stage.h"

namespace lanternook {

class Animator;

/// The box and what comes out of it. Its clips say when the rewards sound and when they start to float.
class GiftBoxController final : public Component {
public:
    /// Packs the first three.
    void InitializeRewardItems(const Rewards& rewards);
    void PlayOpening();
    void PlayClaim();

    void Describe(Fields& fields) override;

private:
    void FloatAnimation();
    void KillFloatAnimation();

    Ref<Animator> _giftBoxAnimator;
    std::vector<Ref<GiftBoxRewardItem>> _giftBoxRewardItems;
    bool _isFull = false;
};

struct GiftBoxRewardClaimPopupView : RewardStage {
    Ref<GiftBoxController> giftBoxController;
    Ref<Image> sunflowerImage;

    void Describe(Fields& fields);
};

struct GiftBoxRewardClaimPopupProperties {
    Rewards rewardInfo;
};

/// Unwraps a milestone's two or three rewards, which its track has already granted.
class GiftBoxRewardClaimPopup final : public Popup<GiftBoxRewardClaimPopupView, GiftBoxRewardClaimPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
};

} // namespace lanternook
