#pragma once

#include "engine/world/sprite_renderer.h"

namespace lanternook {

/// The marker that stays on a hinted cat until it is found.
class Hint final : public Component {
public:
    /// A flash that spreads from it.
    void HintOpening();
    void DisableGlowObject() const { _glowObject->SetActive(false); }
    bool IsHintObjectFullyVisible() const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { CheckAndStartAnimation(); }
    void CheckAndStartAnimation();

    Ref<SpriteRenderer> _glowObject;
    /// Sprites around its rim, all of which are in view when the whole marker is.
    std::vector<Ref<SpriteRenderer>> _points;
    bool _isAnimating = true;
    TweenHandle _pulse;
};

} // namespace lanternook
