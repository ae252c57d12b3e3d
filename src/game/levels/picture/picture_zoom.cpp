/*
 * Gives each way of zooming the same frame loop and the same zoom step. OnFrame decides whether
 * the player may zoom and then calls the derived ReadInput, which passes its steps to Zoom and
 * ends a gesture with FinishZoom or, in the lesson, EndLessonGesture. Two flags carry the lesson
 * from frame to frame: whether the picture has grown in this gesture, and whether that has been
 * reported.
 */
#include "game/levels/picture/picture_zoom.h"

#include "engine/world/camera.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/opening/level_start_zoom_interruption.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/picture/picture_bounds.h"

namespace lanternook {
namespace {

using enum GameStateType;

constexpr float SmallestStep = 1e-7f;

} // namespace

PictureZoom::PictureZoom(const BackgroundModuleProperties& properties)
    : _gameState(properties.gameState), _zoomCatTutorial(properties.zoomCatTutorial) {
    _subscriptions.Add(Service<GameLoop>().update, Bind(&PictureZoom::OnFrame));
}

float PictureZoom::GetMinZoom() const {
    return std::max(ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMinZoomRatio()),
                    SpriteRendererExtension::GetMinScaleToCoverViewport(_picture));
}

float PictureZoom::GetMaxZoom() {
    return ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMaxZoomRatio());
}

void PictureZoom::OnFrame(float deltaTime) {
    if (!_picture || !_gameState->Is(IDLE, LEVELSTART, SWIPE, ZOOM, TUTORIAL_ZOOM) ||
        _gameState->isTutorialCameraPanning)
        return;
    if (!TutorialManager::IsUserBackgroundZoomInputAllowed(_gameState->currentGameState, _zoomCatTutorial)) {
        // Growth from before the interruption is dropped, so it cannot be reported by a later
        // gesture that adds none.
        _hasGrownInLesson = false;
        return;
    }
    if (!_gameState->Is(TUTORIAL_ZOOM))
        _hasGrownInLesson = _hasReportedLesson = false;
    ReadInput(deltaTime);
}

void PictureZoom::Zoom(float step, Vec2 screenPoint) {
    if (_gameState->Is(LEVELSTART)) {
        // This step is not added to the scale: it ends the opening and enters ZOOM, and the steps
        // after it take effect. Outward steps leave the opening alone.
        if (step > SmallestStep) {
            LevelStartZoomInterruption::Interrupt();
            _gameState->ChangeTo(ZOOM);
        }
        return;
    }
    if (_gameState->Is(TUTORIAL_ZOOM)) {
        step = std::max(step, 0.f);
        _hasGrownInLesson |= step > SmallestStep;
    }

    Node& picture = _picture->GetNode();
    // The anchor is in the picture's own coordinates and must be taken before the scale changes.
    // Growing from 1 to 1.5 around an anchor of (2, 0) moves the picture by -1, so the point stays
    // put: 2 before, 3 - 1 after.
    const Vec2 anchor = picture.FromWorld().Point(Camera::Main().ScreenToWorld(screenPoint));
    const float oldScale = picture.Scale().x;
    SetScaleWithinLimits(oldScale + step);
    // Uses the scale actually reached, not the step. At a zoom limit the difference is 0 and the
    // picture does not drift.
    picture.SetPosition(picture.Position() - anchor * (picture.Scale().x - oldScale));
    // Comes last, since the limits depend on the new scale.
    SpriteRendererExtension::ClampToBounds(_picture);
}

// Not std::clamp: a small picture's least scale can lie above the greatest.
void PictureZoom::SetScaleWithinLimits(float scale) {
    const float least = GetMinZoom();
    _picture->GetNode().SetScale(scale < least ? least : std::min(scale, GetMaxZoom()));
}

void PictureZoom::EndLessonGesture() {
    // The growth flag is cleared by every call, but the reported flag is set just when there was
    // growth. An idle frame therefore does not use up the lesson's one report.
    if (std::exchange(_hasGrownInLesson, false) && !std::exchange(_hasReportedLesson, true))
        GlobalBus().Fire<TutorialCatZoomedEvent>();
}

void PictureZoom::FinishZoom() {
    // Handlers of the event already find the state at IDLE.
    _gameState->ChangeTo(IDLE);
    GlobalBus().Fire<BackgroundZoomedEvent>({.isUserZoom = true});
}

float TutorialZoomCollectThreshold::GetRequiredBackgroundScale() {
    constexpr float AboveMinimum = 0.5f;
    // The margin is added before the orientation is applied, so it is converted along with the
    // least zoom.
    return ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMinZoomRatio() + AboveMinimum);
}

bool TutorialZoomCollectThreshold::IsBackgroundZoomedEnoughForTutorialCollect(const Ref<Node>& picture) {
    return picture && picture->Scale().x >= GetRequiredBackgroundScale();
}

} // namespace lanternook
