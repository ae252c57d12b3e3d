#pragma once

#include "engine/ui/image.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// Eight slices under a pin that clicks over their pegs. The winner is drawn before the wheel moves.
class FortuneWheel final : public Component {
public:
    /// Puts the configured rewards on the slices.
    void Initialize();
    /// Reads one slice's reward from the configuration again.
    void ChangeSliceReward(int slice);
    /// Draws a winner.
    int GetSlice() const;
    /// Draws how far to turn clockwise for the pin to rest in that slice.
    static float GetStopAngle(int slice);
    /// Tells the winning slice's index once the wheel is at rest.
    void Rotate(Delegate<void(int)> onStopped);
    const RewardInfo& GetReward(int slice) const { return _rewards.at(slice); }
    /// Lights the slice, and a copy of its prize pops out and flies off.
    void SliceClaimAnimation(int slice, const Action& onComplete);

    void Describe(Fields& fields) override;

private:
    void MovePin();
    void RotateBack();
    void OnRotationComplete();
    /// From 0 as a peg meets the pin to 1 as it leaves; nothing while the pin hangs free.
    std::optional<float> PegProgress() const;

    Ref<Node> _sliceHolder;
    Ref<Node> _pin;
    Ref<Node> _prizeHolder;
    Ref<Node> _prizeRays;
    Ref<Node> _prizeBurst;
    Rewards _rewards;
    Delegate<void(int)> _onStopped;
    int _winner = 0;
    bool _isPinBent = false;
};

} // namespace lanternook
