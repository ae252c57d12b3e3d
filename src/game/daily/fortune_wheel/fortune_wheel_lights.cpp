/*
 * Animates a ring of bulbs by fading the alpha of the images on the node's children. The looping
 * patterns share one handle, and each is built on `StartDark`, which ends the running pattern and
 * darkens the bulbs first. `Flash` is the one that ends by itself, and it hands over to `Idle`.
 */
#include "game/daily/fortune_wheel/fortune_wheel_lights.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace lanternook {
namespace {

const ComponentTypes<FortuneWheelLights> Types;

constexpr float Beat = 0.0625f;

} // namespace

void FortuneWheelLights::ResetIdleAnimationState() {
    StartDark();
    for (int bulb = 1; bulb < GetNode().ChildCount(); bulb += 2)
        GetNode().Child(bulb).GetComponent<Image>().SetAlpha(1);
}

void FortuneWheelLights::Idle() {
    ResetIdleAnimationState();
    Sequence pattern(GetNode());
    _pattern = pattern;
    for (int bulb = 0; bulb < GetNode().ChildCount(); bulb += 2) {
        pattern.Insert(0.25f, Fade(bulb + 1, 0, 0.25f))
            .Insert(0.5f, Fade(bulb, 1, 0.25f))
            .Insert(1, Fade(bulb, 0, 0.25f))
            .Insert(1.25f, Fade(bulb + 1, 1, 0.25f));
    }
    pattern.Loop();
}

// Light runs from the last bulb to the first, one beat apart, and darkness follows the same way.
// With 16 bulbs, bulb 15 lights at beat 0 and bulb 0 at beat 15, then bulb 15 fades from beat 16.
void FortuneWheelLights::Chase() {
    Sequence pattern = StartDark();
    const int count = GetNode().ChildCount();
    for (int bulb = 0; bulb < count; ++bulb) {
        pattern.Insert(static_cast<float>(count - 1 - bulb) * Beat, Fade(bulb, 1, 2 * Beat))
            .Insert(static_cast<float>(2 * count - 1 - bulb) * Beat, Fade(bulb, 0, 2 * Beat));
    }
    pattern.Loop();
}

// A round lasts 8 beats, half a second.
void FortuneWheelLights::Flash() {
    Sequence pattern = StartDark();
    for (int bulb = 0; bulb < GetNode().ChildCount(); ++bulb)
        pattern.Insert(2 * Beat, Fade(bulb, 1, Beat)).Insert(7 * Beat, Fade(bulb, 0, Beat));
    pattern.Loop(3).OnComplete(Bind(&FortuneWheelLights::Idle));
}

Sequence FortuneWheelLights::StartDark() {
    _pattern.Kill();
    for (const Ref<Node>& bulb : GetNode().Children())
        bulb->GetComponent<Image>().SetAlpha(0);
    Sequence pattern(GetNode());
    _pattern = pattern;
    return pattern;
}

Tween FortuneWheelLights::Fade(int bulb, float alpha, float duration) const {
    return GetNode().Child(bulb).GetComponent<Image>().FadeTo(alpha, duration);
}

} // namespace lanternook
