/*
 * Keeps the statistics of a daily attempt and supplies the remote settings for its clock and its
 * hint offer. The tracker makes new statistics when a level is created, passes finds, wrong moves
 * and hints on to them, and stops or restarts their timer on a fail or a revive. Its record
 * methods use the statistics unchecked, so LevelCreatedEvent has to come before them.
 */
#include "game/daily/daily_game/level/daily_level_controllers.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/daily/daily_game/daily_level_statistics.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {
namespace {

// The count is stored under this key, so a changed key would no longer find the count a player has
// built up.
constexpr IntPref CompletedDailyCount{"zorla_dailylevel_completed_count"};

} // namespace

DailyLevelProgressTracker::DailyLevelProgressTracker(const GameLogicModuleProperties& properties)
    : ProgressTracker(properties) {
    On<LevelCreatedEvent>(Bind(&DailyLevelProgressTracker::OnLevelCreated));
    // The member is read when the event arrives, not when the handler is added, so the timer that
    // stops is the current attempt's.
    On<DailyLevelFailedEvent>(Bind([this] { _dailyLevelStatistics->StopTimer(); }));
    // Passes the level's own continue on as RevivedEvent, which the next subscription handles.
    OnLocal<FailLevelContinueEvent>(&Announce<RevivedEvent>);
    On<RevivedEvent>(Bind(&DailyLevelProgressTracker::OnRevived));
}

void DailyLevelProgressTracker::IncreaseCompletedDailyCount() {
    CompletedDailyCount.Add(1);
}

int DailyLevelProgressTracker::GetCompletedDailyCount() {
    return CompletedDailyCount.Get();
}

void DailyLevelProgressTracker::RecordFind(Cat& cat, bool isLastCat) {
    _dailyLevelStatistics->CatFound(cat, isLastCat);
}

void DailyLevelProgressTracker::RecordWrongMove(Vec2 /*position*/) {
    _dailyLevelStatistics->WrongMove();
}

void DailyLevelProgressTracker::RecordHint(int catId) {
    _dailyLevelStatistics->HintUsed(catId);
}

void DailyLevelProgressTracker::OnLevelCreated() {
    // A new object instead of a reset: whoever still holds the last attempt's pointer keeps that
    // attempt's numbers.
    _dailyLevelStatistics = std::make_shared<DailyLevelStatistics>();
    _dailyLevelStatistics->StartTimer();
}

void DailyLevelProgressTracker::OnRevived() {
    // A revive continues the same attempt, so finds and wrong moves stay and only the count and
    // the timer change.
    _dailyLevelStatistics->IncreaseReviveCount();
    _dailyLevelStatistics->StartTimer();
}

DailyTimerController::DailyTimerController(const GameLogicModuleProperties& properties)
    : CountdownController(properties) {
    if (Remote().DailyPuzzleConfig.IsTimerActive)
        Serve<DailyTimerChangedEvent, DailyTimerWarningEvent, DailyTimerFinishedEvent, DailyTimerIncreaseEvent>();
}

int DailyTimerController::GetLevelDuration() const {
    // The slot written as text is the key: slot 2 looks up "2". A slot with no entry takes the
    // common Duration.
    const int* const own =
        Remote().DailyPuzzleDurationParameters.Find(std::to_string(DailyGameManager::GetCurrentSlot()));
    return own ? *own : Remote().DailyPuzzleConfig.Duration;
}

int DailyTimerController::GetExtraTimeDuration() const {
    return Remote().DailyPuzzleConfig.ExtraGainedDuration;
}

DailyInGameRewardedController::DailyInGameRewardedController(const GameLogicModuleProperties& properties)
    : InGameRewardedController(properties, InGameRewardedRemoteConfigParameter().isActiveInDaily) {
    On<DailyTimerIncreaseEvent>(Bind(&DailyInGameRewardedController::ContinueTimer));
}

} // namespace lanternook
