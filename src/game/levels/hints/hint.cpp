/*
 * Runs the marker's two tweens: a flash that ends with the glow hidden, and an endless pulse of
 * the whole node, begun in OnStart and renewed by HintOpening.
 */
#include "game/levels/hints/hint.h"

#include "engine/scene/fields.h"
#include "engine/world/camera.h"

namespace lanternook {

void Hint::HintOpening() {
    Node& glow = _glowObject->GetNode();
    Sequence(GetNode()).Append(glow.ScaleTo(2, 0.5f)).Join(_glowObject->FadeTo(0, 0.5f)).Hide(glow);
    CheckAndStartAnimation();
}

bool Hint::IsHintObjectFullyVisible() const {
    const Rect view = Camera::Main().View();
    return std::ranges::all_of(_points,
                               [&](const Ref<SpriteRenderer>& point) { return view.Overlaps(point->Bounds()); });
}

void Hint::CheckAndStartAnimation() {
    if (!_isAnimating)
        return;
    // Both callers may start a pulse, and two would fight over the scale. A marker at 1.2 swings
    // between 1.2 and 1.3.
    _pulse.Kill();
    _pulse = GetNode().ScaleTo(GetNode().Scale().x + 0.1f, 1).Ease(Ease::InOutSine).Loop(Forever, LoopType::Yoyo);
}

void Hint::Describe(Fields& fields) {
    fields("glowObject", _glowObject);
    fields("points", _points);
    fields("isAnimating", _isAnimating);
}

const ComponentTypes<Hint> Types;

} // namespace lanternook
