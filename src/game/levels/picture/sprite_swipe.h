#pragma once

#include "engine/world/sprite_renderer.h"
#include "game/foundation/events/subscriptions.h"
#include "game/levels/modules/game_state.h"
#include "game/levels/picture/glide.h"

namespace lanternook {

/// Pans the picture with one finger, and lets it glide on after a flick. The state is SWIPE from the first frame that
/// pans until the frame after the release, so that the release is never taken for a tap.
class SpriteSwipe final : public Object {
public:
    struct Settings {
        bool momentumMovementActive = true;
        /// How far the picture moves for each unit that the finger does.
        float swipeCoefficient = 1.3f;
        /// How far the finger must stray from its press before it pans, in world units.
        float swipeThreshold = 0.2f;
        /// The slowest release that glides, in world units a frame.
        float releaseMagnitudeLimit = 0.01f;
        // The two limits above shrink on a screen that is less dense than this, down to the least scale.
        float referenceDpi = 450;
        float minDpiScale = 0.42f;
    };
    static Settings& Tuning();
    static float GetDpiScale();

    // The onboarding's gates. While either is shut nothing pans or glides.
    static void SuppressBackgroundPanUntilPrimaryPointerUp();
    static void SetSwipeInputBlockedForSwipeTutorialStartDelay(bool blocked);
    static void ClearBackgroundPanGatesForSwipeTutorialUiShown();
    static void EnsureSwipeTutorialInputUnblockedWhenUiShown() { ClearBackgroundPanGatesForSwipeTutorialUiShown(); }

    explicit SpriteSwipe(std::shared_ptr<GameState> gameState);
    void Initialize(const Ref<SpriteRenderer>& picture) { _picture = picture; }
    void UnsubscribeUpdate() { _subscriptions.Clear(); }

private:
    void SpriteMovement();
    bool IsHeldBack() const;
    void Press(Vec2 pointer);
    void Drag(Vec2 pointer);
    void Release();
    void EndSwipe();
    void StopMomentum();
    void OnGameStateChanged();
    void OnScreenOrientationChanged();

    std::shared_ptr<GameState> _gameState;
    Subscriptions _subscriptions;
    Ref<SpriteRenderer> _picture;
    BackgroundSmoothStep _backgroundSmoothStep;
    ReleaseSamples _releaseSamples;

    Vec2 _firstTouch;
    Vec2 _previousTouchPosition;
    Rect _boundaries;
    bool _shouldCalculateBoundaries = true;
    bool _isClickOverUI = false;
};

} // namespace lanternook
