/*
 * Gives a badge an endless shake, which starts from the upright, full-size state that `Prepare`
 * restores.
 */
#include "game/home/decor/indicator_animations.h"

#include "engine/core/random.h"

namespace lanternook {

void IndicatorShakeAnimation::Prepare() {
    // Comes before the reset, or a running shake would turn the badge again.
    KillTweens(_indicatorTransform);
    _indicatorTransform->SetRotation(0);
    _indicatorTransform->SetScale(1);
}

void IndicatorShakeAnimation::Animate() {
    // The wait is drawn once per `Animate`, so every loop repeats the same one.
    Sequence(_indicatorTransform)
        .Wait(static_cast<float>(Random::Shared().Int(6, 10)))
        .Append(_indicatorTransform->ShakeRotation(35, 1, {.vibrato = 15, .harmonic = true}))
        .Wait(1)
        .Loop();
}

} // namespace lanternook
