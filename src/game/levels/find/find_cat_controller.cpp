/*
 * Polls the pointer each frame and sorts a release into a find, a miss, a blow on an obstacle or
 * nothing. CheckCatFind filters by game state, OnPress records how the touch began, and
 * IsReleaseATap compares that with how it ended. OnTap then hit-tests the cats in world and
 * picture space. Results leave as events on the global bus. The clock _secondsSinceWrongMove ties
 * it together: misses and ended gestures set it, and both OnPress and Miss hold it against
 * GraceTime.
 */
#include "game/levels/find/find_cat_controller.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/util/screen_utils.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/model/level_builder.h"
#include "game/levels/modules/level_creator.h"
#include "game/levels/save/save_load_system.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

using enum GameStateType;

/// The end of a pan or a pinch counts as a wrong move made this many seconds ago.
constexpr float GestureAge = 0.5f;

struct NormalGrace {
    float seconds = 0.5f;
};

} // namespace

// The value is global and returned by reference, so a write changes the grace time of every
// controller of this class at once.
float& GlimmerlyFindCatController::WrongMoveTimeThresholdInSeconds() {
    return Global<NormalGrace>().seconds;
}

TapToFindController::TapToFindController(const GameLogicModuleProperties& properties, Rules rules)
    : LevelController(properties), _rules(rules) {
    // With the base grace of 1 second, a gesture's end leaves about half a second in which a miss
    // is ignored.
    const Action onGestureEnd = Bind([this] { _secondsSinceWrongMove = GestureAge; });
    On<TutorialFindCatEvent>(Bind(&TapToFindController::OnTutorialFindCatEvent));
    On<SpriteSwipeMomentumMovementStartedEvent>(onGestureEnd);
    On<BackgroundZoomChangedEvent>(onGestureEnd);
    OnAnyCompletion(Bind([this] { _isLevelComplete = true; }));
    On<LevelCreatedEvent>(Bind(&TapToFindController::OnLevelCreate));
    OnEveryFrame(Bind(&TapToFindController::CheckCatFind));
}

void TapToFindController::OnLevelCreate() {
    _isLevelComplete = false;
    // A new level must name its own target before taps count in the finding lesson.
    _isTutorialTargetReady = false;
    AllowCollecting();
}

void TapToFindController::OnTutorialFindCatEvent(const TutorialFindCatEventProperties& tutorial) {
    _tutorialTargetCat = tutorial.targetCat;
    // If the event comes in another state, IsReleaseATap refuses every tap of the finding lesson
    // until the event is fired again in the right one.
    _isTutorialTargetReady = State().Is(TUTORIAL_FINDCAT);
    AllowCollecting();
}

// The flag sits in the shared game state. The daily game neither clears it here nor reads it in
// IsListening.
void TapToFindController::AllowCollecting() const {
    if (!_rules.isDaily)
        State().suppressCatCollectUntilSwipeTutorialResolved = false;
}

void TapToFindController::CheckCatFind(float deltaTime) {
    // Leaving before the clock advances also means that the grace time stands still in these
    // states.
    if (_isLevelComplete || (!_rules.isDaily && State().Is(TUTORIAL_OBJECTIVE_SCROLL)))
        return;
    _secondsSinceWrongMove += deltaTime;
    // Noted on every frame, since the second finger may already be lifted when the last one is
    // released.
    if (Input::Touches().size() >= 2)
        _wasMultiTouch = true;

    // Without a level, the other games drop the save and reload, while the daily game only waits.
    // The level is therefore tested for null again below.
    if (!_levelInfo && !_rules.isDaily) {
        SaveLoadSystem::DeleteSave();
        ReloadWithoutLevel("CheckCatFind-LevelInfo");
    }
    if (!_levelInfo || !IsListening())
        return;

    // The press is handled before the release, so a tap that begins and ends within one frame
    // still has its start recorded.
    if (Input::PointerDown())
        OnPress();
    if (Input::PointerUp() && IsReleaseATap())
        OnTap(Camera::Main().ScreenToWorld(Input::PointerPosition()));
}

bool TapToFindController::IsListening() const {
    const GameState& state = State();
    const bool isOpen =
        state.Is(IDLE, TUTORIAL_FINDCAT, TUTORIAL_ZOOM) || (_rules.isHardLevelEvent && state.Is(LEVELSTART));
    if (_rules.isDaily)
        return isOpen;
    // The finding lesson overrides the suppression, since it needs the player to tap a cat.
    const bool isSuppressed = state.suppressCatCollectUntilSwipeTutorialResolved && !state.Is(TUTORIAL_FINDCAT);
    return isOpen && !isSuppressed && !state.isTutorialCameraPanning && TutorialManager::CanFindCat();
}

void TapToFindController::OnPress() {
    _wasMultiTouch = false;
    _pressScreenPosition = Input::PointerPosition();
    _isClickOverUI = TouchUtils::IsTouchOverUIElement();
    // The finger that stops a glide is not a guess, so its miss is forgiven once.
    if (_secondsSinceWrongMove <= GraceTime())
        _forgivesNextMiss = true;
}

bool TapToFindController::IsReleaseATap() {
    const GameState& state = State();
    // Reading the flag also clears it, so it spoils one release and not the next.
    if (std::exchange(_wasMultiTouch, false))
        return false;
    // The onboarding's overlays cover the very cat they point at; a popup over the level keeps its taps.
    const bool isThroughLesson = state.Is(TUTORIAL_FINDCAT, TUTORIAL_ZOOM) && Popups().OpenedPopups().empty();
    // In a lesson the flag is ignored and left set, which does no harm because the next OnPress
    // overwrites it.
    if (!isThroughLesson && std::exchange(_isClickOverUI, false))
        return false;
    if (TouchUtils::IsDragRelease(_pressScreenPosition, Input::PointerPosition()))
        return false;
    // IsListening lets the zoom lesson through, so its presses are tracked, but its releases never
    // count as taps.
    if (state.Is(TUTORIAL_ZOOM) || state.isTutorialCameraPanning)
        return false;
    return !state.Is(TUTORIAL_FINDCAT) || _isTutorialTargetReady;
}

void TapToFindController::OnTap(Vec2 point) {
    // The level is won, although the last cat may still be flying to its cell.
    if (_levelInfo->CatsLeft() <= 0)
        return;
    // Tested before the cats, so an obstacle shields a cat beneath it. The event is fired
    // directly: neither the grace time nor a forgiven miss applies, and the clock is not
    // restarted.
    if (_rules.isHardLevelEvent && BoxCollider::At(point, ObstacleLayer)) {
        GlobalBus().Fire<WrongMoveEvent>({point});
        return;
    }

    const Hit hit = HitTest(point);
    if (hit.hiding)
        Find(*hit.hiding);
    else if (!hit.alreadyFound)
        Miss(point);
    else if (_rules.isHardLevelEvent)
        hit.alreadyFound->CatFoundAgain();
}

TapToFindController::Hit TapToFindController::HitTest(Vec2 point) const {
    // Click areas are held in the picture's space, so panning and zooming are undone for them,
    // while distances are measured in world space.
    const Vec2 inPicture = _levelInfo->backgroundTransform->FromWorld().Point(point);
    const auto distanceTo = [point](const Ref<Cat>& cat) { return Distance(point, cat->GetNode().Position()); };
    Hit hit;
    for (const Ref<Cat>& cat : _levelInfo->catDict) {
        if (!cat->IsShown() || !cat->clickArea.Contains(inPicture))
            continue;
        // A found cat is only noted, so it cannot block a hiding one that overlaps it. Of two
        // hiding cats at distances 0.4 and 0.7 the one at 0.4 wins, and a tie keeps the earlier
        // one.
        if (cat->IsFound())
            hit.alreadyFound = cat;
        else if (!hit.hiding || distanceTo(cat) < distanceTo(hit.hiding))
            hit.hiding = cat;
    }
    return hit;
}

void TapToFindController::Find(Cat& cat) {
    if (State().Is(TUTORIAL_FINDCAT) && _tutorialTargetCat.Get() != &cat)
        return;

    // The count is taken before the find is announced, so the last cat is the one found while 1 is
    // left.
    const CatFoundEventParameters find{cat, _levelInfo->CatsLeft() == 1, _rules.gameType};
    if (_rules.isDaily)
        GlobalBus().Fire<DailyCatFoundEvent>(find);
    else
        GlobalBus().Fire<CatFoundEvent>(find);

    if (_rules.isHardLevelEvent)
        cat.CatFound();
    else
        cat.DailyCatFound();
    cat.CloseCatHintObject();
}

void TapToFindController::Miss(Vec2 point) {
    // The order matters: a miss already ignored for its state or the grace time does not use up
    // the forgiveness.
    if (!State().Is(IDLE) || _secondsSinceWrongMove <= GraceTime() || std::exchange(_forgivesNextMiss, false))
        return;
    // Only a miss that counts restarts the clock, so a flurry of quick taps cannot stretch the
    // grace time.
    _secondsSinceWrongMove = 0;
    if (_rules.gameType == GameType::GLIMMERLY)
        HalvoLog::Log("Wrong Move", "FindCatController");
    GlobalBus().Fire<WrongMoveEvent>({point});
}

} // namespace lanternook
