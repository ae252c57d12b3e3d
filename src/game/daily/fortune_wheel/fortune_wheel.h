#pragma once

#include "engine/ui/image.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// The pointer over the wheel. A peg that reaches it bends it aside, and as the peg slips past, it springs back with a
/// click. It follows the wheel only while it is told to move.
class FortuneWheelPin final : public Component {
public:
    void Initialize(Ref<Node> sliceHolder, Action pinAction, float leaveAngle, float approachAngle);
    void EnableMove() { _isMoving = true; }
    void DisableMove() { _isMoving = false; }
    /// Bends with the peg under the pin, or springs back once it has passed.
    void Move();
    /// From 0 as a peg meets the pin to 1 as it leaves; nothing while no peg is under it.
    std::optional<float> PegProgress() const;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisable() override { DisableMove(); }
    void ResetPinAngle();

    Ref<Node> _sliceHolder;
    Action _pinAction;
    float _leaveAngle = 0;
    float _approachAngle = 0;
    float _maxPinRotation = 40;
    bool _isMoving = false;
    /// A peg left under the pin keeps it bent until the next spin moves the peg on.
    bool _pinAngleShouldReset = false;
};

/// Eight slices under a pin that clicks over their pegs. The winner is drawn before the wheel moves, and
/// `FortuneWheelRotateFinishedEvent` tells it once the wheel is at rest.
class FortuneWheel final : public Component {
public:
    static constexpr float PIN_LEAVE_ANGLE = 11.5f;
    static constexpr float PIN_APPROACH_ANGLE = 26.75f;
    static constexpr float ROTATE_TIME = 5;

    /// Puts the configured rewards on the slices.
    void Initialize();
    /// Reads one slice's reward from the configuration again.
    void ChangeSliceReward(int slice);
    /// Draws a winner.
    int GetSlice() const;
    /// Draws how far to turn clockwise for the pin to rest in that slice.
    static float GetStopAngle(int slice);
    /// What a slice shows and pays: a subscription that cannot be sold becomes two hints.
    static RewardInfo RewardConversion(RewardType type, int amount);
    /// Turns the wheel until the pin rests on `winner`, a slice that `GetSlice` drew.
    void Rotate(bool isFreeSpin, int winner);
    const RewardInfo& GetReward(int slice) const { return _rewards.at(slice); }
    /// Lights the slice, and a copy of its prize pops out under `rewardItemParent` and flies off.
    void SliceClaimAnimation(int slice, const Action& onComplete, const Ref<Node>& rewardItemParent);

    void Describe(Fields& fields) override;

private:
    void RotateBack();
    void OnRotationComplete();

    Ref<Node> _sliceHolder;
    Ref<FortuneWheelPin> _pin;
    Rewards _rewards;
    int _winner = 0;
    bool _isFreeSpin = false;
};

} // namespace lanternook
