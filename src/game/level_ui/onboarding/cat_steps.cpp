/*
 * Runs the lessons about single cats on a shared frame: Run resets the state and calls Begin, and
 * a find or a zoom leads through BeginClosing to Finish, which completes the step. The target cat
 * lives in the shared context, where the first two lessons set it and the third reads it. Pausing
 * stops waits and pans, and Resume either continues the lesson or delivers an ending that was held
 * back.
 */
#include "game/level_ui/onboarding/cat_steps.h"

#include "engine/input/input.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/picture/picture_bounds.h"

namespace lanternook {
namespace {

constexpr float FirstZoomOutDuration = 0.75f;
constexpr float SecondZoomOutDuration = 1.1f;
/// In world units. A picture this near to where it should be is not panned.
constexpr float NearEnough = 0.05f;

} // namespace

void CatStep::Run() {
    _isClosing = _isPaused = false;
    _deferredCompletion = nullptr;
    Begin();
}

// Marks the lesson as closing too, so a find that arrives afterwards is turned away until the next
// Run.
void CatStep::Cancel() {
    StopWaiting();
    StopAndClearPan();
    _zoomOut.Kill();
    BeginClosing();
}

// The zoom-out is left running. If it ends during the pause, Finish stores itself instead of
// completing.
void CatStep::Pause() {
    _isPaused = true;
    StopWaiting();
    StopAndClearPan();
}

void CatStep::Resume() {
    if (!std::exchange(_isPaused, false))
        return;
    if (_isClosing)
        std::exchange(_deferredCompletion, nullptr)();
    else
        Continue();
}

// A find ends whichever of these lessons is running, the zoom lesson included.
void CatStep::HandleCatFound() {
    if (!BeginClosing())
        return;
    const Ref<SpriteRenderer> picture = _ctx->levelInfo->spriteRenderer;
    // The larger scale wins, so that the picture still fills the screen: if the lesson asks for
    // 1.0 and covering takes 1.2, it shrinks to 1.2 only.
    const float scale = std::max(ZorlaUtils::ForOrientation(GetZoomOutScale()),
                                 SpriteRendererExtension::GetMinScaleToCoverViewport(picture));
    _zoomOut = picture->GetNode()
                   .ScaleTo(scale, GetZoomOutDuration())
                   .OnUpdate(Unbound([picture] { SpriteRendererExtension::ClampToBounds(picture); }))
                   .OnComplete(Bind(&CatStep::Finish, true));
}

float CatStep::GetZoomOutScale() const {
    return LevelBackgroundUtils::GetMinZoomRatio();
}

float CatStep::GetZoomOutDuration() const {
    return SecondZoomOutDuration;
}

void CatStep::OpenCircle() {
    State().ChangeTo(GameStateType::TUTORIAL_FINDCAT);
    _ctx->findCatController->Open(_ctx->zoomTargetCat, Announcing(_ctx->zoomTargetCat));
}

// The exchange hands back the old value, so only the first caller gets true and goes on to an
// ending.
bool CatStep::BeginClosing() {
    if (std::exchange(_isClosing, true))
        return false;
    StopWaiting();
    _ctx->zoomController->Close();
    _ctx->findCatController->Close();
    return true;
}

void CatStep::Finish(bool announcesZoom) {
    if (_isPaused) {
        _deferredCompletion = Bind(&CatStep::Finish, announcesZoom);
        return;
    }
    // Marked as not the user's, because BackgroundScannerTutorialStep accepts only the player's
    // own zoom.
    if (announcesZoom)
        GlobalBus().Fire<BackgroundZoomedEvent>({.isUserZoom = false});
    Complete();
}

void OnboardingFindCatStep::Begin() {
    _ctx->zoomTargetCat = _ctx->GetNextCat();
    if (_ctx->zoomTargetCat)
        OpenCircle();
    else
        Complete();
}

float OnboardingFindCatStep::GetZoomOutScale() const {
    // The remote value is a percentage: 150 becomes 1.5, which is then held between the smallest
    // and largest zoom ratios.
    const float opening = static_cast<float>(Remote().LevelStartZoomFactor) / 100;
    return std::min(std::max(opening, LevelBackgroundUtils::GetMinZoomRatio()),
                    LevelBackgroundUtils::GetMaxZoomRatio());
}

float OnboardingFindCatStep::GetZoomOutDuration() const {
    return FirstZoomOutDuration;
}

void OnboardingZoomStep::Begin() {
    _ctx->zoomTargetCat = _ctx->GetNextCat();
    State().ChangeTo(GameStateType::TUTORIAL_ZOOM);
    StartCountingTaps();
    if (_ctx->zoomTargetCat)
        RunCameraPan(GetCatWorldPosition(*_ctx->zoomTargetCat), Bind(&OnboardingZoomStep::OpenOverlay), true);
    else
        OpenOverlay();
}

// The count starts again from zero. A pan cut off by the pause is not repeated; the overlay opens
// with the picture where it stands.
void OnboardingZoomStep::Continue() {
    StartCountingTaps();
    if (!_ctx->zoomController->IsShowing() && State().Is(GameStateType::TUTORIAL_ZOOM))
        OpenOverlay();
}

// No zoom-out here: the picture keeps the scale that the player has just given it.
void OnboardingZoomStep::HandleCatZoomed() {
    if (BeginClosing())
        Finish(false);
}

void OnboardingZoomStep::OpenOverlay() {
    _ctx->zoomController->Open(_ctx->zoomTargetCat, Announcing(_ctx->zoomTargetCat));
}

void OnboardingZoomStep::StartCountingTaps() {
    _tapCount = 0;
    OnEveryFrame(Bind(&OnboardingZoomStep::CountTap));
}

void OnboardingZoomStep::CountTap() {
    if (!State().Is(GameStateType::TUTORIAL_ZOOM) || State().isTutorialCameraPanning || !Input::PointerDown())
        return;
    // With a threshold of 3, the third press counts as the zoom. Presses during the camera's pan
    // were already dropped above.
    if (++_tapCount >= TutorialTuning::Get().zoomTutorialTapThreshold)
        GlobalBus().Fire<TutorialCatZoomedEvent>();
}

bool OnboardingFindZoomCatStep::IsAlreadyDone() const {
    return TutorialStep::IsAlreadyDone() || !HasTarget();
}

void OnboardingFindZoomCatStep::Continue() {
    if (!_ctx->findCatController->IsShowing())
        Begin();
}

Routine OnboardingFindZoomCatStep::OpenAfterDelay() {
    co_await Seconds{TutorialTuning::Get().circleShowDelay};
    // Asked again because the cat may have been found while the delay ran.
    if (!HasTarget()) {
        Complete();
        co_return;
    }
    const Vec2 target = GetCatWorldPosition(*_ctx->zoomTargetCat);
    if (Distance(_ctx->levelInfo->backgroundTransform->Position(), target) > NearEnough)
        RunCameraPan(target, Bind([this] { OpenCircle(); }), true);
    else
        OpenCircle();
}

} // namespace lanternook
