#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/level_ui/onboarding/tutorial_controllers.h"
#include "game/levels/model/level_info.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

/// The onboarding's timings that the debug console can change.
struct TutorialTuning {
    static TutorialTuning& Get();

    float swipeTutorialStartDelay = 1.2f;
    int zoomTutorialTapThreshold = 5;
    float circleShowDelay = 0.3f;
};

/// What the steps of one onboarding share.
struct TutorialStepContext {
    TutorialStepContext(std::shared_ptr<GameState> state, const Ref<TutorialMonoProperties>& scene);

    /// The goal strip's next cat, or else the nearest; empty when none is left.
    Ref<Cat> GetNextCat() const;

    std::shared_ptr<GameState> gameState;
    Ref<GoalScrollView> goalScrollView;
    std::shared_ptr<TutorialFindCatController> findCatController;
    std::shared_ptr<TutorialZoomController> zoomController;
    std::shared_ptr<TutorialHintController> hintController;
    std::shared_ptr<TutorialSwipeController> swipeController;
    std::shared_ptr<TutorialObjectiveScrollController> objScrollController;

    Ref<LevelInfo> levelInfo;
    Ref<Cat> zoomTargetCat;
    bool objScrollJustCompleted = false;
};

/// One lesson. It is run at most once a level, hears the events that the module passes on while it is current, and
/// completes at most once a run.
class TutorialStep : public Object {
public:
    explicit TutorialStep(std::shared_ptr<TutorialStepContext> context) : _ctx(std::move(context)) {}

    /// Unless a step says otherwise, it belongs to the first level's lessons.
    virtual bool IsAlreadyDone() const;
    virtual void Run() = 0;
    virtual void Cancel() = 0;
    virtual void Pause() {}
    virtual void Resume() {}

    virtual void HandleCatFound() {}
    virtual void HandleCatZoomed() {}
    virtual void HandleHintUsed() {}
    virtual void HandleBackgroundSwiped() {}
    virtual void HandleObjectiveScrolled() {}
    virtual void HandleBackgroundZoomed(bool /*isUserZoom*/) {}

    Action onStepComplete;

protected:
    GameState& State() const { return *_ctx->gameState; }
    void Complete();

    // A step waits for one thing at a time: a routine, or something that it looks for in every frame.
    void Await(Routine routine);
    void OnEveryFrame(Delegate<void(float deltaTime)> handler);
    void StopWaiting();
    bool IsAwaiting() const { return _routine.IsRunning(); }

    /// Where the picture must stand for the cat to be in the middle, as far as its pan limits allow.
    Vec2 GetCatWorldPosition(const Cat& cat) const;
    void RunCameraPan(Vec2 target, const Action& onPanComplete, bool useIntroPan);
    /// The pan's completion then never runs.
    void StopAndClearPan() const;
    /// An action that makes this cat the only one that a tap may find.
    static Action Announcing(const Ref<Cat>& cat);

    std::shared_ptr<TutorialStepContext> _ctx;

private:
    RoutineHandle _routine;
    Subscriptions _everyFrame;
};

} // namespace lanternook
