#pragma once

#include "game/foundation/popups/popup_animations.h"

namespace lanternook {

/// Fades the view's `CanvasGroup` in.
class CollectionPopupOpeningAnimation : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Prepare() override;
    void Animate() override { FadeIn().OnComplete(_onComplete); }

protected:
    Tween FadeIn() const;
};

/// The album and the card go at once.
class CollectionPopupClosingAnimation final : public IAnimation {
public:
    void Animate() override { _onComplete(); }
};

} // namespace lanternook
