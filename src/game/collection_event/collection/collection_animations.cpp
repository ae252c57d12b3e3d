/*
 * Prepare zeroes the alpha before showing the view, so it cannot flash opaque before FadeIn starts
 * its quarter-second tween.
 */
#include "game/collection_event/collection/collection_animations.h"

#include "engine/ui/canvas.h"

namespace lanternook {

void CollectionPopupOpeningAnimation::Prepare() {
    _view->GetComponent<CanvasGroup>().SetAlpha(0);
    _view->Show();
}

Tween CollectionPopupOpeningAnimation::FadeIn() const {
    return _view->GetComponent<CanvasGroup>().FadeTo(1, 0.25f).Ease(Ease::OutBack);
}

} // namespace lanternook
