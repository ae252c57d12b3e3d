/*
 * Gives the onboarding steps their common tools: a context that owns the lesson controllers and
 * picks a cat, and a base class that handles waiting, camera pans and completion. A step keeps at
 * most one wait, as starting another stops the one before. A pan raises a flag in the shared game
 * state, which its completion or `StopAndClearPan` lowers.
 */
#include "game/level_ui/onboarding/tutorial_step.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/picture/picture_animations.h"
#include "game/levels/picture/picture_bounds.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {

TutorialTuning& TutorialTuning::Get() {
    return Global<TutorialTuning>();
}

TutorialStepContext::TutorialStepContext(std::shared_ptr<GameState> state, const Ref<TutorialMonoProperties>& scene)
    : gameState(std::move(state)), goalScrollView(scene->goalScrollView),
      findCatController(New<TutorialFindCatController>(scene)), zoomController(New<TutorialZoomController>(scene)),
      hintController(New<TutorialHintController>(scene)), swipeController(New<TutorialSwipeController>(scene)),
      objScrollController(New<TutorialObjectiveScrollController>(scene)) {}

Ref<Cat> TutorialStepContext::GetNextCat() const {
    constexpr std::string_view Tag = "TutorialZoom";
    if (const std::optional<int> id =
            goalScrollView ? goalScrollView->GetNextCollectibleGoalSpriteId() : std::nullopt) {
        // The strip's cat counts only while it is still hiding. If the strip names id 7 and that
        // cat is missing or already found, the level's own choice is used.
        if (Ref<Cat> cat = levelInfo->FindCat(*id); cat && cat->IsHiding()) {
            HalvoLog::Log(Format("Zoom intro target from goal strip (id={0}): {1}", *id, cat->GetNode().name), Tag);
            return cat;
        }
    }
    Ref<Cat> nearest = levelInfo->GetZoomTutorialCat();
    HalvoLog::Log("Zoom intro fallback: " + (nearest ? nearest->GetNode().name : "null"), Tag);
    return nearest;
}

bool TutorialStep::IsAlreadyDone() const {
    return TutorialManager::IsFirstTutorialDone();
}

void TutorialStep::Complete() {
    StopWaiting();
    // The callback is emptied before it is called, because it may start the next step straight
    // away.
    std::exchange(onStepComplete, nullptr)();
}

void TutorialStep::Await(Routine routine) {
    StopWaiting();
    _routine = std::move(routine).Start();
}

void TutorialStep::OnEveryFrame(Delegate<void(float)> handler) {
    StopWaiting();
    _everyFrame.Add(Service<GameLoop>().update, std::move(handler));
}

void TutorialStep::StopWaiting() {
    _routine.Stop();
    _everyFrame.Clear();
}

Vec2 TutorialStep::GetCatWorldPosition(const Cat& cat) const {
    const LevelInfo& level = *_ctx->levelInfo;
    const Rect limits = SpriteRendererExtension::GetBoundsInWorldPos(level.spriteRenderer);
    // Moving the picture by the negated, scaled position brings the cat to the origin: a cat at
    // (3, 1) at scale 2 needs the picture at (-6, -2), before clamping.
    return limits.Clamp(-cat.catPosition * level.backgroundTransform->Scale().x);
}

void TutorialStep::RunCameraPan(Vec2 target, const Action& onPanComplete, bool useIntroPan) {
    State().isTutorialCameraPanning = true;
    const auto pan = New<BackgroundMoveAnimation>(_ctx->levelInfo->backgroundTransform);
    pan->Prepare();
    pan->OnComplete(Bind([this, onPanComplete] {
        // Lowered first, so that `onPanComplete` finds no pan under way and may start another.
        State().isTutorialCameraPanning = false;
        onPanComplete();
    }));
    if (useIntroPan)
        pan->UseZoomTutorialIntroPan();
    pan->targetPosition = target;
    pan->Animate();
}

void TutorialStep::StopAndClearPan() const {
    // Tweens on the picture are killed only if a tutorial pan was running, so others are left
    // alone.
    if (std::exchange(State().isTutorialCameraPanning, false) && _ctx->levelInfo)
        KillTweens(_ctx->levelInfo->backgroundTransform);
}

Action TutorialStep::Announcing(const Ref<Cat>& cat) {
    return Unbound([cat] {
        // Set before the event goes out, so that a listener asking `CanFindCat` already gets true.
        TutorialManager::SetFindCatTutorialShown();
        GlobalBus().Fire<TutorialFindCatEvent>({cat});
    });
}

} // namespace lanternook
