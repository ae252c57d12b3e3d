#pragma once

// The picture moving by itself, for a hint or a step of the onboarding. None of these stops an earlier tween on it.

#include "game/foundation/widgets/animation.h"
#include "game/levels/model/cat.h"

namespace lanternook {

/// Moves the picture to a position, which must lie within its pan limits.
class BackgroundMoveAnimation final : public IAnimation {
public:
    explicit BackgroundMoveAnimation(Ref<Node> backgroundTransform) : _picture(std::move(backgroundTransform)) {}

    void Prepare() override { _isIntroPan = false; }
    /// After `Prepare`: a slow pan that leans in a little.
    void UseZoomTutorialIntroPan() { _isIntroPan = true; }
    void Animate() override;

    Vec2 targetPosition;

private:
    Ref<Node> _picture;
    bool _isIntroPan = false;
};

/// Zooms out to the least zoom, keeping the picture within its pan limits on the way.
class HintZoomOutAnimation final : public IAnimation {
public:
    explicit HintZoomOutAnimation(Ref<SpriteRenderer> picture) : _picture(std::move(picture)) {}

    void Animate() override;
    static float GetBackgroundScale();

    /// Without one it completes at once.
    Ref<Cat> targetCat;

private:
    Ref<SpriteRenderer> _picture;
};

/// Shows a cat's hint marker, if it has one.
class HintClosingAnimation final : public IAnimation {
public:
    explicit HintClosingAnimation(Ref<Cat> targetCat) : _targetCat(std::move(targetCat)) {}

    void Animate() override;

private:
    Ref<Cat> _targetCat;
};

} // namespace lanternook
