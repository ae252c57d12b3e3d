/*
 * Wires a daily level's events to its controllers, builds the level and reports how it ended.
 * Assemble keeps a reference to the progress tracker because the reports of a win and of a fail
 * both carry its statistics. CreateNewLevel announces the level first, then fires the event that
 * the opening waits for, then opens play. OnCompleted stores the win before it reports it.
 */
#include "game/daily/daily_game/level/daily_game_logic_module.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/daily/daily_game/level/daily_level_controllers.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rocket/rocket_game_controller.h"
#include "game/levels/find/find_cat_controller.h"
#include "game/levels/save/spent_in_play.h"

namespace lanternook {

void DailyGameLogicModule::Assemble() {
    _subscriptions.Add<DailyGameLevelStartTutorialShownEvent>([] { PlayerPrefsManager::SetDailyLevelStartTutorial(); });
    SwitchKindOn<OnNextLevelButtonClickedEvent>(&GameModuleInitializer::InitializeNormalGameModules);
    PlayNextOn<OnDailyPlayButtonClickedEvent>();
    SwitchKindOn<OnHardLevelEventPlayButtonClickedEvent>(&GameModuleInitializer::InitializeHardLevelEventGameModules);
    FailOn<DailyTimerFinishedEvent>();

    _dailyLevelProgressTracker = Add<DailyLevelProgressTracker>();
    Add<DailyFindCatController>();
    Add<DailyInGameRewardedController>();
    Add<DailyTimerController>();
    AddSharedControllers();
    Add<RocketGameController>();
    Add<SpentInPlayController>();
}

void DailyGameLogicModule::CreateNewLevel(bool isFailLevel) {
    const Ref<LevelInfo> level = _levelCreator.CreateDailyLevel();
    // Without a level the method ends here, so nothing below reads a null level and
    // DailyGameCreatedEvent is not fired.
    if (!level)
        return ReloadWithoutLevel("Daily-Level-Not-Loaded");
    // The order is offset by the slot: slot 3 gives FirstLevelOrder + 3. The end events report
    // this number as levelIndex.
    level->levelOrder = DailyGameManager::FirstLevelOrder + DailyGameManager::GetCurrentSlot();
    level->InitializeLevelInfo(nullptr, false);
    Announce(*level, isFailLevel, GameType::NORMAL);
    GlobalBus().Fire<DailyGameCreatedEvent>({.isTutorialShown = DailyGameManager::IsDailyLevelStartTutorialDone()});
    Open();
}

void DailyGameLogicModule::OnCompleted() {
    // The count goes up before the event reads it, so completedDailyCount includes this win: the
    // fifth win reports 5.
    DailyLevelProgressTracker::IncreaseCompletedDailyCount();
    PlayerPrefsManager::SetDailyGameFinished();
    DailyGameManager::IncreaseDailyGameProgress();
    RewardController::DailyLevelEndRewardControl();
    GlobalBus().Fire<DailyLevelCompleteEvent>(
        {.levelIndex = _levelInfo->levelOrder,
         .levelStatistics = _dailyLevelProgressTracker->GetLevelStatistics(),
         .completedDailyCount = DailyLevelProgressTracker::GetCompletedDailyCount()});
}

void DailyGameLogicModule::OnFailed(FailType failType) {
    // No preference is written here, so a fail leaves the completed count as it was.
    GlobalBus().Fire<DailyLevelFailedEvent>({.levelIndex = _levelInfo->levelOrder,
                                             .levelStatistics = _dailyLevelProgressTracker->GetLevelStatistics(),
                                             .failType = failType});
}

} // namespace lanternook
