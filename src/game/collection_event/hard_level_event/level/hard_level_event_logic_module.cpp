/*
 * Runs an event level from the assembly of its controllers to the report of its win or fail. The
 * player's progress on the event's track picks the level id and its order. A win raises that
 * progress before it is reported, while a fail leaves it as it was. Both reports take their
 * statistics from the tracker that Assemble adds, so Assemble has to come first.
 */
#include "game/collection_event/hard_level_event/level/hard_level_event_logic_module.h"

#include "engine/core/strings.h"
#include "game/collection_event/hard_level_event/level/hard_level_controllers.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/find/find_cat_controller.h"
#include "game/levels/save/spent_in_play.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

/// Keeps the event's level orders clear of those of the other kinds.
constexpr int FirstLevelOrder = 50000;

int Progress() {
    return PlayerPrefsManager::GetHardLevelEventCurrentProgress();
}

// Gives 0 when there is no level for this progress or its id is not a number.
int LevelIdAt(int progress) {
    return ParseInt(SectionManager::GetHardLevelForEvent(progress).value_or("")).value_or(0);
}

} // namespace

void HardLevelEventLogicModule::Assemble() {
    FailOn<HardLevelTimerFinishedEvent>();
    SwitchKindOn<OnDailyPlayButtonClickedEvent>(&GameModuleInitializer::InitializeDailyGameModules);
    SwitchKindOn<OnNextLevelButtonClickedEvent>(&GameModuleInitializer::InitializeNormalGameModules);
    PlayNextOn<OnHardLevelEventPlayButtonClickedEvent>();

    _hardLevelProgressTracker = Add<HardLevelProgressTracker>();
    Add<FindCatController>();
    // This controller, the timer and the rockets are added whatever the settings say, as each
    // checks its own switch.
    Add<HardLevelEventInGameRewardedController>();
    Add<HardLevelTimerController>();
    AddSharedControllers();
    Add<HardLevelEventRocketGameController>();
    Add<SpentInPlayController>();
}

void HardLevelEventLogicModule::CreateNewLevel(bool isFailLevel) {
    const Ref<LevelInfo> level = _levelCreator.CreateHardLevel();
    if (!level) {
        ReloadWithoutLevel("HardLevelEvent-Level-Not-Loaded");
        return;
    }
    // At progress 7 the order is 50007. It is set before the level is announced, so listeners get
    // the final number.
    level->levelOrder = FirstLevelOrder + Progress();
    level->InitializeLevelInfo(nullptr, true);
    Announce(*level, isFailLevel, GameType::HARD_LEVEL_EVENT);
    Open();
}

void HardLevelEventLogicModule::OnCompleted() {
    HardLevelEventManager::IncreaseHardLevelEventProgress();
    // Progress has already moved on, so the level just won is one step back: a win at progress 4
    // raises it to 5, and 4 is reported. This relies on the call above adding exactly one.
    const int played = Progress() - 1;
    GlobalBus().Fire<LevelCompleteEvent>({.levelOrder = played,
                                          .levelId = LevelIdAt(played),
                                          .levelStatistics = _hardLevelProgressTracker->GetLevelStatistics(),
                                          .gameType = GameType::HARD_LEVEL_EVENT});
}

void HardLevelEventLogicModule::OnFailed(FailType failType) {
    GlobalBus().Fire<LevelFailedEvent>({.levelIndex = Progress(),
                                        .levelId = LevelIdAt(Progress()),
                                        .levelStatistics = _hardLevelProgressTracker->GetLevelStatistics(),
                                        .failType = failType,
                                        .gameType = GameType::HARD_LEVEL_EVENT});
}

} // namespace lanternook
