#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// Sweeps a shine across an image every few seconds, without end.
class GlowAnimation final : public IAnimation {
public:
    explicit GlowAnimation(Ref<ShineEffect> shine) : _shine(std::move(shine)) {}

    void Prepare() override;
    void Animate() override;
    void KillSequence() { _sequence.Kill(); }

    /// Waited at the start of every pass.
    float delay = 0;

private:
    void Shine();

    Ref<ShineEffect> _shine;
    TweenHandle _sequence;
};

} // namespace lanternook
