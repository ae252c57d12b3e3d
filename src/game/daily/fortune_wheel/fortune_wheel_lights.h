#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// The bulbs round the wheel, which are its node's children. Each pattern ends the one before.
class FortuneWheelLights final : public Component {
public:
    /// Odd bulbs lit, even ones dark, and nothing moving.
    void ResetIdleAnimationState();
    /// Odd and even bulbs take turns.
    void Idle();
    void Chase();
    /// All together, three times; then idle.
    void Flash();
    void Stop() { _pattern.Kill(); }

private:
    void OnDisable() override { _pattern.Kill(); }
    Sequence StartDark();
    Tween Fade(int bulb, float alpha, float duration) const;

    TweenHandle _pattern;
};

} // namespace lanternook
