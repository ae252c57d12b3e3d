/*
 * Runs a button icon's idle bob and glow, flips a strip to new content, and works out how full a
 * progress segment looks.
 */
#include "game/home/feature_button/feature_button_animations.h"

#include "engine/core/random.h"

namespace lanternook {

void IconIdleMotion::Start(ShineEffect& icon) {
    // Ends the earlier bob and glow, so starting twice does not stack them.
    Stop();
    Node& node = icon.GetNode();
    node.SetLocalPosition({});
    _bob = Sequence(Ref(node)).Append(node.LocalMoveYTo(-5, 1.5f)).Append(node.LocalMoveYTo(0, 1.5f)).Loop();
    _glow = New<GlowAnimation>(icon);
    _glow->delay = static_cast<float>(Random::Shared().Int(3, 6));
    _glow->Play();
}

void IconIdleMotion::Stop() {
    _bob.Kill();
    if (_glow)
        _glow->KillSequence();
}

// `_swap` runs at scale 0, when the change cannot be seen.
void StripFlipAnimation::Animate() {
    Sequence(_strip)
        .Append(_strip->ScaleTo(0, 0.25f).Ease(Ease::InBack))
        .Then(_swap)
        .Wait(0.15f)
        .Append(_strip->ScaleTo(1, 0.25f).Ease(Ease::OutBack))
        .Then(_onComplete);
}

float SegmentFill(int progress, int segmentLength) {
    // Tested first, so a length of 0 never reaches the division. A partly done segment stays
    // between 0.1 and 0.9: 1 of 4 gives 0.3.
    if (progress >= segmentLength)
        return 1;
    return progress <= 0 ? 0 : 0.1f + 0.8f * static_cast<float>(progress) / static_cast<float>(segmentLength);
}

} // namespace lanternook
