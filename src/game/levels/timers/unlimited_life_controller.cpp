/*
 * Level events set and clear one flag, and while it is set the frame check sends the remaining
 * time over the global bus. The end is reported by Finish, which either the frame check or the
 * return of focus can reach. Finish clears the flag before it fires, so the end goes out once
 * until a created level or a revival sets the flag again. The tutorial takes a path of its own,
 * tried when the level's start animation has finished.
 */
#include "game/levels/timers/unlimited_life_controller.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/timer_events.h"

namespace lanternook {
namespace {

void OpenTutorialIfDue() {
    if (!UnlimitedLifeManager::IsActive() || !UnlimitedLifeManager::IsUnlimitedLifeTutorialAvailable() ||
        TutorialManager::IsInGameTutorialPanelActive())
        return;
    // Saved before the event fires, so the mark is already set while the listeners run.
    PlayerPrefsManager::SetUnlimitedLifeTutorial(1);
    GlobalBus().Fire<UnlimitedLifeTutorialWillOpenEvent>();
}

} // namespace

UnlimitedLifeController::UnlimitedLifeController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    const Action start = Bind([this] { _isTimerActive = true; });
    const Action stop = Bind([this] { _isTimerActive = false; });
    On<LevelCreatedEvent>(start);
    On<RevivedEvent>(start);
    OnAnyCompletion(stop);
    OnAnyFailure(stop);
    On<GoBackHomeEvent>(stop);
    On<LevelStartAnimationFinishedEvent>(OpenTutorialIfDue);
    OnEveryFrame(Bind(&UnlimitedLifeController::CheckCountDown));
    _subscriptions.Add(Service<GameLoop>().focusIn, Bind(&UnlimitedLifeController::OnFocusIn));
}

void UnlimitedLifeController::CheckCountDown() {
    if (!_isTimerActive || !UnlimitedLifeManager::IsActive())
        return;
    const int remainingTime = UnlimitedLifeManager::GetRemainingTime();
    // Sent before the end is checked, so with 0 left the listeners get a last count of 0 and then
    // the finished event.
    GlobalBus().Fire<UnlimitedLifeCounterEditEvent>({remainingTime});
    if (remainingTime <= 0)
        Finish();
}

// The time may have run out while the game was in the background.
void UnlimitedLifeController::OnFocusIn() {
    // CheckCountDown stays silent once the manager is inactive, so an end that came between two
    // frames needs this second way to Finish.
    if (_isTimerActive && !_levelInfo->HasUnlimitedLives())
        Finish();
}

void UnlimitedLifeController::Finish() {
    _isTimerActive = false;
    GlobalBus().Fire<UnlimitedLifeCounterFinishedEvent>();
}

} // namespace lanternook
