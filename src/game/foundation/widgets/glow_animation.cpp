/*
 * Loops a delay, one shine and a rest; Prepare ends the running loop.
 */
#include "game/foundation/widgets/glow_animation.h"

#include "engine/core/random.h"

namespace lanternook {

void GlowAnimation::Prepare() {
    KillSequence();
    _shine->location = 0;
}

void GlowAnimation::Animate() {
    // Drawn once per start, so all passes of one run rest equally long.
    const auto rest = static_cast<float>(Random::Shared().Int(3, 6));
    _sequence = Sequence(_shine).Wait(delay).Then(Bind(&GlowAnimation::Shine)).Wait(rest).Loop();
}

void GlowAnimation::Shine() {
    if (_shine->GetNode().IsActiveInHierarchy())
        _shine->Play(1);
}

} // namespace lanternook
