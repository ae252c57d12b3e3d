/*
 * Teaches two drags and then closes the onboarding. Each drag lesson waits in a routine, opens its
 * overlay and completes when the matching gesture is reported; a flag tells whether the overlay
 * has been opened. The scroll lesson leaves a mark in the shared context, by which the swipe
 * lesson knows that it follows directly. The final step stores the tutorial as done and returns
 * the game to idle.
 */
#include "game/level_ui/onboarding/drag_steps.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/picture/sprite_swipe.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

/// How long a lesson holds back when it does not follow straight on from another.
constexpr float StandaloneDelay = 5;
// A limit on the wait, about ten seconds at 60 frames a second, so that a strip which never rests
// cannot hold up the onboarding.
constexpr int MostFramesForStrip = 600;

} // namespace

void OnboardingObjectiveScrollStep::Run() {
    _tutorialUIActive = false;
    Await(OpenWhenStripRests());
}

void OnboardingObjectiveScrollStep::Cancel() {
    StopWaiting();
    _tutorialUIActive = false;
    _ctx->objScrollController->Close();
}

// A pause leaves an open overlay alone, so only a lesson that had not opened yet has to start
// waiting again.
void OnboardingObjectiveScrollStep::Resume() {
    if (!IsAlreadyDone() && !_tutorialUIActive)
        Await(ReopenLater());
}

// A scroll made before the overlay opened does not count.
void OnboardingObjectiveScrollStep::HandleObjectiveScrolled() {
    if (!_tutorialUIActive)
        return;
    _ctx->objScrollJustCompleted = true;
    // Clears up first, since completing may start the next step.
    Cancel();
    Complete();
}

Routine OnboardingObjectiveScrollStep::OpenWhenStripRests() {
    const Ref<GoalScrollView> strip = _ctx->goalScrollView;
    // A level without a strip counts as at rest.
    const auto isBusy = [&strip] { return strip && strip->IsGoalCollectScrollMoveActive(); };
    for (int frame = 0; frame < MostFramesForStrip && isBusy(); ++frame)
        co_await NextFrame{};
    if (isBusy())
        HalvoLog::WarningLog("Objective scroll tutorial: goal strip still busy after safety cap.",
                             "OnboardingObjectiveScrollStep");
    co_await NextFrame{};

    _tutorialUIActive = true;
    State().ChangeTo(GameStateType::TUTORIAL_OBJECTIVE_SCROLL);
    _ctx->objScrollController->Open(Unbound([] { GlobalBus().Fire<ObjectiveScrollTutorialReadyForInputEvent>(); }));
}

Routine OnboardingObjectiveScrollStep::ReopenLater() {
    co_await Seconds{StandaloneDelay};
    if (!IsAlreadyDone())
        co_await OpenWhenStripRests();
}

void OnboardingSwipeStep::Run() {
    _swipeUIActive = false;
    // Straight after the scroll lesson the picture is held still for the short delay. Otherwise
    // the player keeps control during the five seconds.
    if (_ctx->objScrollJustCompleted)
        SpriteSwipe::SetSwipeInputBlockedForSwipeTutorialStartDelay(true);
    Await(ShowAfter(_ctx->objScrollJustCompleted ? TutorialTuning::Get().swipeTutorialStartDelay : StandaloneDelay));
}

void OnboardingSwipeStep::Cancel() {
    StopWaiting();
    _swipeUIActive = false;
    if (_ctx->goalScrollView)
        _ctx->goalScrollView->SetUserScrollEnabled(true);
    SpriteSwipe::ClearBackgroundPanGatesForSwipeTutorialUiShown();
    State().suppressCatCollectUntilSwipeTutorialResolved = false;
    _ctx->swipeController->Close();
}

// With the delay stopped, nothing would lift the block on swiping, so it goes now. Once the
// overlay is open, its gates stay as they are.
void OnboardingSwipeStep::Pause() {
    StopWaiting();
    if (!_swipeUIActive)
        SpriteSwipe::ClearBackgroundPanGatesForSwipeTutorialUiShown();
}

void OnboardingSwipeStep::Resume() {
    if (!IsAlreadyDone() && !_swipeUIActive)
        Await(ShowAfter(StandaloneDelay));
}

void OnboardingSwipeStep::HandleBackgroundSwiped() {
    Cancel();
    Complete();
}

Routine OnboardingSwipeStep::ShowAfter(float seconds) {
    co_await Seconds{seconds};
    if (IsAlreadyDone())
        co_return;
    // Set together with the strip's lock, which Cancel releases. Finds are suppressed only from
    // the overlay's callback on, not during the delay.
    _swipeUIActive = true;
    if (_ctx->goalScrollView)
        _ctx->goalScrollView->SetUserScrollEnabled(false);
    State().ChangeTo(GameStateType::TUTORIAL_SWIPE);
    _ctx->swipeController->Open(Bind([this] {
        State().suppressCatCollectUntilSwipeTutorialResolved = true;
        SpriteSwipe::EnsureSwipeTutorialInputUnblockedWhenUiShown();
    }));
}

bool OnboardingFinalizeStep::IsAlreadyDone() const {
    return PlayerPrefsManager::IsTutorialDone();
}

void OnboardingFinalizeStep::Run() {
    PlayerPrefsManager::SetTutorialDone();
    // The drag lessons leave their own tutorial states behind, so idle has to be restored here.
    State().ChangeTo(GameStateType::IDLE);
    Complete();
}

} // namespace lanternook
