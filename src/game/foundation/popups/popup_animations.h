/*
 * Declares the opening and closing animations of popups, each bound at construction to the one
 * node that it works on.
 */
#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// An animation of one whole node.
class ViewAnimation : public IAnimation {
public:
    explicit ViewAnimation(Ref<Node> view) : _view(std::move(view)) {}

protected:
    Ref<Node> _view;
};

// Prepare sets the scale back to 1, since the closing counterpart leaves the node at 0.
class PopupOpeningScaleAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Prepare() override;
    void Animate() override;
};

class PopupClosingScaleAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Animate() override;
};

/// Fades the view's `CanvasGroup` in.
class FullScreenPopupOpeningAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Prepare() override;
    void Animate() override;
};

// Prepare sets alpha to 1, so the fade out starts from a fully visible view.
class FullScreenPopupClosingAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Prepare() override;
    void Animate() override;
};

} // namespace lanternook
