#pragma once

#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

/// Lists a milestone's rewards over its marker, until the next press anywhere.
class RewardBalloon final : public Component {
public:
    /// Adds one reward to the list.
    void AddLine(const RewardInfo& reward, Sprite icon);
    /// Does nothing while it shows. The tail stays over the marker, and the body keeps within the width of `bounds`.
    void Open(const Node& bounds);
    void HideAtOnce();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void KeepWithin(const Node& bounds);

    Ref<Node> _balloonBody;
    Ref<BalloonRewardItem> _balloonRewardItem;
    TweenHandle _motion;
    bool _isClosing = false;
};

} // namespace lanternook
