#pragma once

#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

class RewardBalloon;

/// One milestone of a reward track: its reward or a box of several, a balloon that lists them, and how it stands.
class RewardMarker final : public RewardItem {
public:
    /// What shows below the icon: the number to reach, the claim button, a tick or a cross.
    enum class Look { Threshold, Claim, Tick, Missed };

    /// Once. `epicCat` is the picture of an EPICCAT reward.
    void InitializeRewardItem(const Rewards& rewards, int threshold, const Sprite& epicCat, Action onClaim);
    void SetLook(Look look);
    void HideBalloon();

    void Describe(Fields& fields) override;

private:
    void OnRewardItemClicked();
    void OnClaimButtonClicked();

    Sprite _rewardBoxSprite;
    Ref<Node> _bottomProgressHolder;
    Ref<ZorlaTMPText> _bottomProgressText;
    Ref<Node> _bottomClaimHolder;
    Ref<Node> _claimGlow;
    Ref<Node> _tickObject;
    Ref<Node> _failObject;
    Ref<Node> _epicCatParticle;
    Ref<RewardBalloon> _balloon;

    Action _onClaim;
    bool _isEpicCat = false;
};

using CollectionRewardItem = RewardMarker;
using CollectionWithEpicCatRewardItem = RewardMarker;
using DailyGameRewardItem = RewardMarker;
using HardLevelEventRewardItem = RewardMarker;
using CupsAndBallRewardItem = RewardMarker;
using CupsAndBallFailPopupRewardItem = RewardMarker;

} // namespace lanternook
