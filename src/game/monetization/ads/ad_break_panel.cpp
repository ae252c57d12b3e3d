#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace lanternook {
namespace {

constexpr Vec2 BreathingIn{408, 600};
constexpr Vec2 BreathingOut{408, 585};

/// Says that an ad is coming, with a cat who is in no hurry. Its screen shows and hides it.
class AdBreakPanel final : public Component {
    void Describe(Fields& fields) override { fields("adBreakCatRectTransform", _cat); }

    void OnEnable() override {
        _cat->SetSizeDelta(BreathingIn);
        _idleSequence.Kill();
        _idleSequence =
            Sequence(GetNode()).Append(_cat->SizeTo(BreathingOut, 1)).Append(_cat->SizeTo(BreathingIn, 1)).Loop();
    }

    Ref<Node> _cat;
    TweenHandle _idleSequence;
};

const ComponentTypes<AdBreakPanel> Types;

} // namespace
} // namespace lanternook
