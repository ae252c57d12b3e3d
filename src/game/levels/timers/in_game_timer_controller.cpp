/*
 * Feeds the shared countdown with the durations of the current level's timer entry, looked up
 * again whenever the clock is set.
 */
#include "game/levels/timers/in_game_timer_controller.h"

#include "game/levels/timers/normal_game_with_timer_manager.h"

namespace lanternook {

InGameTimerController::InGameTimerController(const GameLogicModuleProperties& properties)
    : CountdownController(properties) {
    Serve<InGameTimerChangedEvent, InGameTimerWarningEvent, InGameTimerFinishedEvent, InGameTimerIncreaseEvent>();
}

int InGameTimerController::GetLevelDuration() const {
    return NormalGameWithTimerManager::GetLevelTimerStartTime(NormalGameWithTimerManager::CurrentLevelId());
}

int InGameTimerController::GetExtraTimeDuration() const {
    return NormalGameWithTimerManager::GetLevelTimerExtraDuration(NormalGameWithTimerManager::CurrentLevelId());
}

bool InGameTimerController::IsHeld() const {
    // A level without an entry starts at 0 seconds and would finish on its first counted frame, so
    // the clock must stay held there.
    return CountdownController::IsHeld() || !NormalGameWithTimerManager::IsCurrentNormalLevelWithTimer();
}

} // namespace lanternook
