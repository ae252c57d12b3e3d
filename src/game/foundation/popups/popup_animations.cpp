/*
 * Shows, scales or fades a popup's node as it opens and closes. Each Animate passes `_onComplete`
 * to its last step, so the callback comes when the effect is over.
 */
#include "game/foundation/popups/popup_animations.h"

#include "engine/ui/canvas.h"

namespace lanternook {
namespace {

constexpr float FadeDuration = 0.3f;

} // namespace

void PopupOpeningScaleAnimation::Prepare() {
    _view->Show();
    _view->SetScale(1);
}

void PopupOpeningScaleAnimation::Animate() {
    _view->PunchScale(0.05f, 0.25f).OnComplete(_onComplete);
}

void PopupClosingScaleAnimation::Animate() {
    // An opening that is still under way would scale it up again.
    KillTweens(_view);
    _view->SetScale(0);
    // The node has scale 0 at once; the wait only puts the callback off a little.
    Sequence().Wait(0.05f).Then(_onComplete);
}

void FullScreenPopupOpeningAnimation::Prepare() {
    // Made transparent before it is shown, so that it does not flash up ahead of the fade.
    _view->GetComponent<CanvasGroup>().SetAlpha(0);
    _view->Show();
}

void FullScreenPopupOpeningAnimation::Animate() {
    _view->GetComponent<CanvasGroup>().FadeTo(1, FadeDuration).Ease(Ease::InOutCubic).OnComplete(_onComplete);
}

void FullScreenPopupClosingAnimation::Prepare() {
    _view->GetComponent<CanvasGroup>().SetAlpha(1);
}

void FullScreenPopupClosingAnimation::Animate() {
    _view->GetComponent<CanvasGroup>().FadeTo(0, FadeDuration).Ease(Ease::InOutCubic).OnComplete(_onComplete);
}

} // namespace lanternook
