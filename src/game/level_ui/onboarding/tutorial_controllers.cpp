/*
 * Each `Open` here hands `Show` a backdrop and an action that places the marker. `Show` runs the
 * fade, the overlay and that action as one sequence. `Close` kills the sequence, hides overlay and
 * panel, and lets `OnClosed` put lifted widgets back. Controllers built on one scene share its
 * fade panel, so an opening with a backdrop sets the panel up afresh.
 */
#include "game/level_ui/onboarding/tutorial_controllers.h"

#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/level_ui/widgets/hint_button.h"

namespace lanternook {
namespace {

constexpr float DimAlpha = 0.8f;
constexpr float DimDuration = 0.25f;
constexpr float RestBeforeShowing = 0.1f;
constexpr int AboveThePanel = 1;
constexpr int AmongTheHud = -1;

constexpr float ZoomMarkerScale = 0.8f;
constexpr float GapAboveCat = 0.02f;
/// The part of the view that the zoom marker stays in, so that there is always room to pinch around it.
constexpr float ZoomMarkerRange = 0.65f;

Vec2 ScreenPointAbove(const Ref<Cat>& cat) {
    const Camera& camera = Camera::Main();
    const Rect view = camera.PixelRect();
    if (!cat)
        return view.Center();
    const Rect bounds = cat->catSpriteRenderer->Bounds();
    const Vec2 point = camera.WorldToScreen({bounds.Center().x, bounds.max.y + GapAboveCat});
    // In a view 1000 pixels wide that starts at 0, the marker stays between 175 and 825, so a cat
    // at 950 gets it at 825.
    return Rect::Around(view.Center(), view.Size() * ZoomMarkerRange).Clamp(point);
}

} // namespace

void TutorialController::Show(Backdrop backdrop, const Action& place, const Action& onOpened) {
    _opening.Kill();
    // Set before the sequence plays, so that a `Close` during the fade still hides the panel and
    // calls `OnClosed`.
    _isOpen = true;
    Sequence opening(_overlay);
    if (backdrop != Backdrop::None) {
        Image& panel = *_scene->tutorialFadePanel;
        panel.SetAlpha(0);
        panel.blocksTaps = backdrop == Backdrop::DimAndBlocking;
        panel.SetActive(true);
        opening.Append(panel.FadeTo(DimAlpha, DimDuration));
    }
    // With a backdrop the overlay appears after 0.25 + 0.1 = 0.35 seconds, without one after 0.1.
    _opening = opening.Wait(RestBeforeShowing).Show(_overlay->GetNode()).Then(place).Then(onOpened);
}

void TutorialController::Close() {
    _opening.Kill();
    // Only the first `Close` after a `Show` gets past this, so an opening is not undone twice.
    if (!std::exchange(_isOpen, false) || !_scene)
        return;
    _overlay->SetActive(false);
    _scene->tutorialFadePanel->SetActive(false);
    OnClosed();
}

void TutorialFindCatController::Open(const Ref<Cat>& cat, const Action& onOpened) {
    // The cat is tested when the overlay appears, not when the lesson is opened, since the action
    // runs only after the rest.
    const Action place = Bind([this, cat] {
        if (!cat)
            return;
        const Node& node = cat->GetNode();
        _overlay->PointAt(Camera::Main().WorldToScreen(node.Position()), node.Parent()->WorldScale().x);
    });
    Show(Backdrop::None, place, onOpened);
}

void TutorialZoomController::Open(const Ref<Cat>& cat, const Action& onOpened) {
    Show(Backdrop::Dim, Bind([this, cat] { _overlay->PointAt(ScreenPointAbove(cat), ZoomMarkerScale); }), onOpened);
}

void TutorialHintController::Open(const Action& onOpened) {
    // Disabled until `place` runs, so a tap during the fade cannot use the hint before the overlay
    // points at it.
    _scene->hintButton->button->interactable = false;
    _scene->hintButton->SetCanvasOrder(AboveThePanel);
    const Action place = Bind([this] {
        HintButton& hint = *_scene->hintButton;
        hint.HintButtonShineLoop();
        hint.button->interactable = true;
        _overlay->PointAt(hint.GetNode().Position());
    });
    Show(Backdrop::DimAndBlocking, place, onOpened);
}

void TutorialHintController::OnClosed() {
    _scene->hintButton->SetCanvasOrder(AmongTheHud);
    _scene->hintButton->StopHintButtonShine();
}

// A level without a goal strip still shows the lesson, only over nothing.
void TutorialObjectiveScrollController::Open(const Action& onOpened) {
    if (_scene->goalScrollCanvas) {
        _scene->goalScrollCanvas->overrideOrder = true;
        _scene->goalScrollCanvas->order = AboveThePanel;
    }
    const Action place = Bind([this] {
        if (!_scene->goalScrollView)
            return;
        const Rect strip = _scene->goalScrollView->GetNode().WorldRect();
        _overlay->PointAt({strip.Center().x, strip.max.y});
    });
    Show(Backdrop::Dim, place, onOpened);
}

void TutorialObjectiveScrollController::OnClosed() {
    if (_scene->goalScrollCanvas)
        _scene->goalScrollCanvas->overrideOrder = false;
}

} // namespace lanternook
