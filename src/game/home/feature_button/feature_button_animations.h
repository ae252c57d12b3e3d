#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/glow_animation.h"

namespace lanternook {

/// Keeps a feature button's icon alive: it bobs, and a shine passes over it now and then.
class IconIdleMotion {
public:
    /// Ends an earlier run first. The shine sits on the icon's node, which rests at its parent's origin.
    void Start(ShineEffect& icon);
    void Stop();

private:
    TweenHandle _bob;
    std::shared_ptr<GlowAnimation> _glow;
};

/// Shrinks the strip under a feature button to nothing, lets `swap` change it, and brings it back.
class StripFlipAnimation final : public IAnimation {
public:
    StripFlipAnimation(Ref<Node> strip, Action swap) : _strip(std::move(strip)), _swap(std::move(swap)) {}

    void Animate() override;

private:
    Ref<Node> _strip;
    Action _swap;
};

/// The fill of a button's ring. A segment that is begun but not finished shows between a tenth and nine tenths.
float SegmentFill(int progress, int segmentLength);

} // namespace lanternook
