/*
 * Turns one pointer into panning of the picture, once per game-loop update. A press notes where
 * the finger landed and stops any glide, a drag beyond a threshold moves the picture within its
 * bounds and samples the finger's movement, and the release averages those samples to decide on a
 * glide. Two gates shared by the whole process, and the game state, can hold this back.
 */
#include "game/levels/picture/sprite_swipe.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/foundation/util/screen_utils.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/picture/picture_bounds.h"

namespace lanternook {
namespace {

using enum GameStateType;

struct Gates {
    bool untilPointerUp = false;
    bool forTutorialStartDelay = false;
};

} // namespace

SpriteSwipe::Settings& SpriteSwipe::Tuning() {
    return Global<Settings>();
}

// At the default tuning 225 dpi gives 0.5, 150 dpi gives 0.42 instead of 0.33, and 600 dpi gives
// 1. A screen that reports no density counts as 1.
float SpriteSwipe::GetDpiScale() {
    const float ratio = Screen::Dpi() > 0 ? Screen::Dpi() / Tuning().referenceDpi : 1;
    return std::max(Tuning().minDpiScale, std::min(ratio, 1.f));
}

void SpriteSwipe::SuppressBackgroundPanUntilPrimaryPointerUp() {
    Global<Gates>().untilPointerUp = true;
}

void SpriteSwipe::SetSwipeInputBlockedForSwipeTutorialStartDelay(bool blocked) {
    Global<Gates>().forTutorialStartDelay = blocked;
}

void SpriteSwipe::ClearBackgroundPanGatesForSwipeTutorialUiShown() {
    Global<Gates>() = {};
}

SpriteSwipe::SpriteSwipe(std::shared_ptr<GameState> gameState) : _gameState(std::move(gameState)) {
    // All three share one list, so UnsubscribeUpdate() also ends the two event handlers.
    _subscriptions.Add<GameStateChangedEvent>(Bind(&SpriteSwipe::OnGameStateChanged));
    _subscriptions.Add<ScreenOrientationChangedEvent>(Bind(&SpriteSwipe::OnScreenOrientationChanged));
    _subscriptions.Add(Service<GameLoop>().update, Bind(&SpriteSwipe::SpriteMovement));
}

void SpriteSwipe::SpriteMovement() {
    if (!_picture)
        return;
    // A second finger ends the pan at once, without the glide or the frame's delay of Release().
    if (Input::Touches().size() >= 2) {
        StopMomentum();
        return EndSwipe();
    }
    if (IsHeldBack()) {
        // The gate opens in the first frame without a held pointer, but that frame still returns,
        // so letting go of a held-back press starts no glide.
        Global<Gates>().untilPointerUp &= Input::PointerHeld();
        return _backgroundSmoothStep.Stop();
    }

    if (!_gameState->Is(IDLE, LEVELSTART, SWIPE, TUTORIAL_SWIPE))
        return;

    const Vec2 pointer = Camera::Main().ScreenToWorld(Input::PointerPosition());
    if (Input::PointerDown())
        Press(pointer);

    // The swipe lesson's overlay covers the picture, and must be swiped through.
    const bool ignoresInterface = _gameState->Is(TUTORIAL_SWIPE);
    if (_isClickOverUI && !ignoresInterface)
        return;
    if (Input::PointerHeld() && (ignoresInterface || !TouchUtils::IsTouchOverUIElement()))
        Drag(pointer);
    if (Input::PointerUp())
        Release();
}

bool SpriteSwipe::IsHeldBack() const {
    const Gates& gates = Global<Gates>();
    return gates.untilPointerUp || gates.forTutorialStartDelay || _gameState->Is(TUTORIAL_OBJECTIVE_SCROLL);
}

void SpriteSwipe::Press(Vec2 pointer) {
    _isClickOverUI = TouchUtils::IsTouchOverUIElement();
    _firstTouch = pointer;
    _shouldCalculateBoundaries = true;
    StopMomentum();
}

void SpriteSwipe::Drag(Vec2 pointer) {
    // Measured once after a press or a state change. The previous position starts at the pointer,
    // so the first delta does not reach back to an older drag.
    if (std::exchange(_shouldCalculateBoundaries, false)) {
        _boundaries = SpriteRendererExtension::GetBoundsInWorldPos(_picture);
        _previousTouchPosition = pointer;
    }
    // Below the threshold the previous position stays put, so the first movement beyond it also
    // covers the stretch held back until then.
    if (Distance(_firstTouch, pointer) <= Tuning().swipeThreshold * GetDpiScale())
        return;

    const Vec2 delta = pointer - std::exchange(_previousTouchPosition, pointer);
    Node& picture = _picture->GetNode();
    picture.SetPosition(_boundaries.Clamp(picture.Position() + delta * Tuning().swipeCoefficient));
    // The sample leaves out the coefficient: by default 0.1 units of finger move the picture 0.13
    // but are sampled as 0.1.
    _releaseSamples.Push(delta, Time::Delta(Clock::Real));
    if (!_gameState->Is(SWIPE)) {
        _gameState->ChangeTo(SWIPE);
        GlobalBus().Fire<SpriteSwipeEvent>();
    }
}

void SpriteSwipe::Release() {
    const Vec2 release = _releaseSamples.Average();
    _releaseSamples.Reset();
    const bool glides =
        Tuning().momentumMovementActive && release.Length() >= Tuning().releaseMagnitudeLimit * GetDpiScale();
    if (glides)
        _backgroundSmoothStep.SmoothStep(_picture->GetNode(), release, _boundaries);
    // A pan that ends too slowly to glide fires this too.
    if (glides || _gameState->Is(SWIPE))
        GlobalBus().Fire<SpriteSwipeMomentumMovementStartedEvent>();
    CoroutineManager::DelayOneFrame(Bind(&SpriteSwipe::EndSwipe));
}

// The delayed call also follows a plain tap, or a zoom begun meanwhile, so states other than SWIPE
// are left alone.
void SpriteSwipe::EndSwipe() {
    _shouldCalculateBoundaries = true;
    if (_gameState->Is(SWIPE))
        _gameState->ChangeTo(IDLE);
}

void SpriteSwipe::StopMomentum() {
    _backgroundSmoothStep.Stop();
    _releaseSamples.Reset();
}

void SpriteSwipe::OnGameStateChanged() {
    _shouldCalculateBoundaries = true;
    if (_gameState->Is(ZOOM, TUTORIAL_ZOOM))
        StopMomentum();
    if (_gameState->Is(TUTORIAL_SWIPE))
        _isClickOverUI = false;
}

void SpriteSwipe::OnScreenOrientationChanged() {
    // Replaced at once, since a drag under way would not measure again by itself.
    _boundaries = SpriteRendererExtension::GetBoundsInWorldPos(_picture);
    SpriteRendererExtension::ClampToBounds(_picture);
}

} // namespace lanternook
