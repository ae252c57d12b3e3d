#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// Shakes a badge every several seconds, without end. `Prepare` alone stops it.
class IndicatorShakeAnimation final : public IAnimation {
public:
    explicit IndicatorShakeAnimation(Ref<Node> indicator) : _indicatorTransform(std::move(indicator)) {}

    void Prepare() override;
    void Animate() override;

private:
    Ref<Node> _indicatorTransform;
};

/// Pops a badge once. It reports no completion.
class IndicatorAppearAnimation final : public IAnimation {
public:
    explicit IndicatorAppearAnimation(Ref<Node> indicator) : _indicatorTransform(std::move(indicator)) {}

    void Prepare() override { _indicatorTransform->SetScale(1); }
    void Animate() override { _indicatorTransform->PunchScale(0.25f, 0.25f); }

private:
    Ref<Node> _indicatorTransform;
};

} // namespace lanternook
