#pragma once

#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

/// The stretch of levels that leads to the next reward, with a marker where a mini game waits on the way.
class LevelEndProgressBar final : public Component {
public:
    /// As it stands for a player who is about to play this position of reward progress.
    void Show(int position);
    /// Fills it by that one level.
    Tween Advance();
    /// Fades the amount out, to make room for the tick.
    void HideAmount();
    void MarkMiniGame(bool wasPlayed);

    void Describe(Fields& fields) override;

    Ref<RewardSlot> rewardSlot;
    Ref<Node> levelEndTickImage;

private:
    Vec2 FillSize(int levelsDone) const;
    void ShowCount(int levelsDone);
    void SetMiniGameIcon();

    Ref<Node> _mask;
    Ref<ZorlaTMPText> _text;
    Ref<Node> _miniGameObject;
    Ref<Node> _miniGamePlayedObject;
    Ref<Node> _miniGameSkippedObject;

    RewardInfo _stretch;
    int _levelsDone = 0;
};

} // namespace lanternook
