/*
 * Reads two fingers or a mouse wheel and turns either into scale steps for PictureZoom. Both enter
 * the ZOOM state when a gesture begins, and leave it through FinishZoom once the input stops. A
 * pinch is followed through the finger distance of the frame before, which is forgotten when fewer
 * than two fingers remain. The pinch reader also converts the scale when the screen rotates.
 */
#include "game/levels/picture/sprite_pinch_zoom.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/levels/events/picture_events.h"

namespace lanternook {
namespace {

using enum GameStateType;

constexpr float PinchSensitivity = 0.1f;
constexpr float WheelAxisPerNotch = 0.1f;
/// Around the zoom lesson's overlay, in pixels.
constexpr Vec2 LessonArea{800, 900};

} // namespace

SpritePinchZoom::SpritePinchZoom(const BackgroundModuleProperties& properties) : PictureZoom(properties) {
    _subscriptions.Add<ScreenOrientationChangedEvent>(Bind(&SpritePinchZoom::OnScreenOrientationChanged));
}

void SpritePinchZoom::ReadInput(float deltaTime) {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2)
        return EndPinch();
    const Vec2 first = touches[0].position;
    const Vec2 second = touches[1].position;
    // Such a frame neither zooms nor ends the pinch.
    if (touches.size() > 2 || !MayPinch(first, second))
        return;

    const float distance = Distance(first, second);
    // In the opening and the lesson the state is left alone here, because Zoom treats those two in
    // its own way and must still see them.
    if (!_previousDistance && !_gameState->Is(LEVELSTART, TUTORIAL_ZOOM))
        _gameState->ChangeTo(ZOOM);
    // The first frame has no earlier distance and gives 0, so putting two fingers down does not
    // make the picture jump. Where the orientation leaves the sensitivity unchanged, a spread of
    // 60 pixels in a frame of 0.02 seconds adds 60 * 0.1 * 0.02 = 0.12.
    const float spread = distance - _previousDistance.value_or(distance);
    _previousDistance = distance;
    Zoom(spread * ZorlaUtils::ForOrientation(PinchSensitivity) * deltaTime, (first + second) / 2);
}

bool SpritePinchZoom::MayPinch(Vec2 first, Vec2 second) const {
    if (!_gameState->Is(TUTORIAL_ZOOM))
        return !TouchUtils::IsTouchOverUIElementForPinchZoom();
    if (!_zoomCatTutorial)
        return false;
    // Nobody aims a mouse before turning its wheel.
    if (Input::IsMouseInUse())
        return true;
    const Rect area = Rect::Around(_zoomCatTutorial->Position(), LessonArea);
    return area.Contains(first) && area.Contains(second);
}

void SpritePinchZoom::EndPinch() {
    _previousDistance.reset();
    EndLessonGesture();
    // This runs in every frame with fewer than two fingers, so the flag keeps a second finish from
    // being queued while one is pending.
    if (!_gameState->Is(ZOOM) || std::exchange(_isEnding, true))
        return;
    // The state stays ZOOM for one more frame. The flag is cleared then, so that the next pinch
    // can end too.
    CoroutineManager::DelayOneFrame(Bind([this] {
        _isEnding = false;
        FinishZoom();
    }));
    GlobalBus().Fire<BackgroundZoomChangedEvent>({.backgroundScale = _picture->GetNode().Scale().x});
}

void SpritePinchZoom::OnScreenOrientationChanged() {
    if (!_picture)
        return;
    const float scale = _picture->GetNode().Scale().x;
    if (Screen::IsPortrait())
        return SetScaleWithinLimits(scale / _landscapeScaleFactor);
    // Kept for the way back, so that both turns use the same factor. With a factor of 1.5 a scale
    // of 2 becomes 3 and returns to 2, unless a zoom limit steps in.
    _landscapeScaleFactor = ZorlaUtils::GetLandscapeRatio(1);
    SetScaleWithinLimits(scale * _landscapeScaleFactor);
}

float& SpriteScrollWheelZoom::ZoomSensitivity() {
    struct Tuning {
        float sensitivity = 50;
    };
    return Global<Tuning>().sensitivity;
}

void SpriteScrollWheelZoom::ReadInput(float deltaTime) {
    const WheelTurn wheel = Input::Wheel();
    // During the lesson the wheel works over UI elements as well.
    if (_gameState->Is(SWIPE) || (TouchUtils::IsTouchOverUIElement() && !_gameState->Is(TUTORIAL_ZOOM)))
        return;
    if (wheel.notches != 0) {
        // At the default sensitivity one notch in a frame of 0.02 seconds adds 0.1 * 50 * 0.02 =
        // 0.1.
        Zoom(wheel.notches * WheelAxisPerNotch * ZoomSensitivity() * deltaTime, wheel.pointer);
        if (_gameState->Is(IDLE))
            _gameState->ChangeTo(ZOOM);
    } else if (_gameState->Is(ZOOM)) {
        // The first frame without a notch ends the zoom, so a slowly turned wheel makes several
        // short ones.
        FinishZoom();
    } else {
        EndLessonGesture();
    }
}

} // namespace lanternook
