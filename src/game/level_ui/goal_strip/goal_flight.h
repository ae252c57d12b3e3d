#pragma once

#include "engine/ui/image.h"

namespace lanternook {

class SpriteRenderer;

/// A found cat on its way to the goal strip. It lifts off exactly where the cat was and as large, follows a target that
/// moves, and destroys itself on landing. Switched off early it lands at once, since a level ends on the last landing.
class GlimmerlyTopGoalAnimationObject final : public Component {
public:
    void InitializeAnimationObject(const Sprite& sprite, Node& target, const SpriteRenderer& cat, float targetRotation,
                                   const Action& onLanded);
    /// Vanishes without landing.
    void Abandon();

    void Describe(Fields& fields) override;

private:
    /// A value for a start low on the screen, and one for a start high up.
    using Range = Vec2;

    void OnDisable() override { _collectSequence.Complete(); }
    void Cover(const SpriteRenderer& cat);
    /// Where a range stands for a flight from `_start`.
    float ForHeight(Range range) const;
    void Fly(float progress);

    Ref<Image> _goalImage;
    Ref<Image> _goalGlowImage;
    /// The heights, in screen pixels, that count as low and as high.
    Range _moveDistance;
    Range _moveDuration;
    /// How far the path rises from the start, and from how far above it drops onto the target.
    Range _moveUpStrength;
    Range _targetUpStrength;
    Easing _moveCurve;

    Vec2 _start;
    Ref<Node> _target;
    TweenHandle _collectSequence;
};

} // namespace lanternook
