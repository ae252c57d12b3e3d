/*
 * Plays the onboarding steps one at a time and feeds them the game's events. The end of a level's
 * start animation calls `RunFrom(0)`, which skips finished steps and runs the first one due; that
 * step's completion calls `RunFrom` again with the next index. Running past the last step
 * schedules `Destruct`. Pauses from several sources share one counter, so the step hears only the
 * first pause and the last release.
 */
#include "game/level_ui/onboarding/tutorial_logic_module.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/level_ui/onboarding/cat_steps.h"
#include "game/level_ui/onboarding/drag_steps.h"
#include "game/level_ui/onboarding/idle_steps.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/events/timer_events.h"
#include "game/levels/picture/sprite_swipe.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {

void TutorialLogicModule::Initialize() {
    _ctx = std::make_shared<TutorialStepContext>(_properties.gameState, _properties.tutorialMonoProperties);
    // The order of this list is the order of the lessons, because `RunFrom` walks it by index.
    _steps = {
        New<OnboardingFindCatStep>(_ctx),     New<OnboardingZoomStep>(_ctx),
        New<OnboardingFindZoomCatStep>(_ctx), New<OnboardingObjectiveScrollStep>(_ctx),
        New<OnboardingSwipeStep>(_ctx),       New<OnboardingFinalizeStep>(_ctx),
        New<OnboardingHintStep>(_ctx),        New<BackgroundScannerTutorialStep>(_ctx),
    };
    SubscribeEvents();
}

void TutorialLogicModule::Destruct() {
    if (std::exchange(_isDestructed, true))
        return;
    _subscriptions.Clear();
    // The step is cancelled while the shared game state is still at hand; the flags below belong
    // to that state or to the picture and would otherwise outlive the module.
    CancelCurrentStep();
    _properties.gameState->isTutorialCameraPanning = false;
    _properties.gameState->suppressCatCollectUntilSwipeTutorialResolved = false;
    SpriteSwipe::ClearBackgroundPanGatesForSwipeTutorialUiShown();
    // This stays last: the owner may let go of the module inside the call. The action is moved out
    // first, so the member is already empty by then.
    std::exchange(_properties.destroyAction, nullptr)();
}

void TutorialLogicModule::SubscribeEvents() {
    using Self = TutorialLogicModule;
    _subscriptions.Add<LevelCreatedEvent>(
        Bind([this](const LevelCreatedEventParameters& level) { _ctx->levelInfo = level.levelInfo; }));
    _subscriptions.Add<LevelStartAnimationFinishedEvent>(Bind(&Self::OnLevelStartAnimationFinished));
    _subscriptions.Add<LevelCompleteEvent>(Bind(&Self::CancelCurrentStep));

    // Each opening event here needs its closing one. If the game is paused and the app then loses
    // focus, the depth is 2; regaining focus brings it to 1, and the step stays paused until the
    // game continues.
    _subscriptions.Add<LevelFailedEvent>(Bind(&Self::OnPause));
    _subscriptions.Add<DailyLevelFailedEvent>(Bind(&Self::OnPause));
    _subscriptions.Add<RevivedEvent>(Bind(&Self::ReleasePause));
    _subscriptions.Add<GamePauseEvent>(Bind(&Self::OnPause));
    _subscriptions.Add<GameContinueEvent>(Bind(&Self::ReleasePause));
    _subscriptions.Add<WrongMoveTutorialOpenedEvent>(Bind(&Self::OnPause));
    _subscriptions.Add<WrongMoveTutorialClosedEvent>(Bind(&Self::ReleasePause));

    _subscriptions.Add<CatFoundEvent>(Forwarding(&TutorialStep::HandleCatFound));
    _subscriptions.Add<TutorialCatZoomedEvent>(Forwarding(&TutorialStep::HandleCatZoomed));
    _subscriptions.Add<HintUsedEvent>(Bind(&Self::OnHintUsed));
    _subscriptions.Add<SpriteSwipeEvent>(Forwarding(&TutorialStep::HandleBackgroundSwiped));
    _subscriptions.Add<ObjectiveScrollEvent>(Forwarding(&TutorialStep::HandleObjectiveScrolled));
    _subscriptions.Add<BackgroundZoomedEvent>(Bind([this](const BackgroundZoomedEventParameters& zoom) {
        if (_currentStep)
            _currentStep->HandleBackgroundZoomed(zoom.isUserZoom);
    }));

    _subscriptions.Add(Service<GameLoop>().focusOut, Bind(&Self::OnApplicationFocusOut));
    _subscriptions.Add(Service<GameLoop>().focusIn, Bind(&Self::OnApplicationFocusIn));
}

Action TutorialLogicModule::Forwarding(void (TutorialStep::*handler)()) {
    // The step is looked up when the event arrives, so one subscription serves whichever step is
    // current then.
    return Bind([this, handler] {
        if (_currentStep)
            ((*_currentStep).*handler)();
    });
}

// A step left over from before a retry is not cancelled, which would store the hint lesson as done.
void TutorialLogicModule::OnLevelStartAnimationFinished() {
    _ctx->objScrollJustCompleted = false;
    // A failed level that is restarted without a revival leaves the depth at 1. Kept, it would
    // make the next pause count from 1 to 2 and never reach the step.
    _pauseDepth = 0;
    _appFocusedOut = false;
    RunFrom(0);
}

void TutorialLogicModule::OnHintUsed() {
    if (_currentStep)
        _currentStep->HandleHintUsed();
    // Using a hint during the onboarding ends it: `IsFirstTutorialDone` is true from here on, and
    // `RunFrom` passes over the steps that keep the base `IsAlreadyDone`.
    if (TutorialManager::IsOnboardingTutorialInProgress()) {
        PlayerPrefsManager::SetTutorialDone();
        PlayerPrefsManager::SetTutorialHintDone(1);
    }
}

void TutorialLogicModule::RunFrom(std::size_t index) {
    _currentStep = nullptr;
    if (_isDestructed)
        return;
    while (index < _steps.size() && _steps[index]->IsAlreadyDone())
        ++index;
    // The teardown waits a frame because this may be running inside the `Complete` of a step that
    // the module owns.
    if (index == _steps.size())
        return CoroutineManager::DelayOneFrame(Bind(&TutorialLogicModule::Destruct));

    _currentStep = *_steps[index];
    // Set before `Run`, so that a step may complete at once. The step at index 2 continues the
    // search at 3.
    _currentStep->onStepComplete = Bind(&TutorialLogicModule::RunFrom, index + 1);
    _currentStep->Run();
}

void TutorialLogicModule::CancelCurrentStep() {
    if (const Ref<TutorialStep> step = std::exchange(_currentStep, nullptr)) {
        // Dropped before `Cancel`, so that cancelling cannot start the next lesson.
        step->onStepComplete = nullptr;
        step->Cancel();
    }
    _pauseDepth = 0;
    _appFocusedOut = false;
}

void TutorialLogicModule::OnPause() {
    if (_pauseDepth++ == 0 && _currentStep)
        _currentStep->Pause();
}

void TutorialLogicModule::ReleasePause() {
    // An extra release must not take the depth to -1, or the next pause would find it other than 0
    // and be missed.
    if (_pauseDepth == 0)
        HalvoLog::WarningLog("ReleasePause called while _pauseDepth=0. Unbalanced Pause/Resume event pair upstream.",
                             "TutorialLogicModule");
    else if (--_pauseDepth == 0 && _currentStep)
        _currentStep->Resume();
}

// Focus is regained only once, however often its loss was reported.
void TutorialLogicModule::OnApplicationFocusOut() {
    if (!std::exchange(_appFocusedOut, true))
        OnPause();
}

void TutorialLogicModule::OnApplicationFocusIn() {
    if (std::exchange(_appFocusedOut, false))
        ReleasePause();
}

} // namespace lanternook
