#pragma once

#include "game/daily/goal_views.h"

namespace lanternook {

/// One row of the task popup: what to do, and how far it has come.
class DailyTaskMissionItem final : public Component {
public:
    void InitializeMissionItem(const DailyTaskMission& mission);
    void Describe(Fields& fields) override;

private:
    Ref<Image> _missionImage;
    Ref<ZorlaTMPText> _missionText;
    Ref<Node> _missionProgressRectTransform;
    Ref<ZorlaTMPText> _missionProgressText;
    Ref<Node> _tickObject;
};

/// The face of a button that claims the day's reward. It is grey, though it still takes taps, until that is earned.
class DailyTaskClaimFace final : public Component {
public:
    /// Also undoes the rise of an earlier claim.
    void ShowReward(const RewardInfo& reward, bool isEarned);
    void ShowClaimed();
    void InsertRise(Sequence& sequence, float time) const;

    void Describe(Fields& fields) override;

private:
    void SetLook(bool isLit, bool hasReward);

    Ref<Image> _bgImage;
    Sprite _enabledSprite;
    Ref<Image> _rewardIconImage;
    Ref<ZorlaTMPText> _rewardAmountText;
    Ref<Node> _claimedText;
    Ref<Node> _offer;
};

} // namespace lanternook
