/*
 * Takes a normal level from its save to its win or failure. CreateSavedLevel loads the save,
 * builds the picture and restores the progress, and both ways of making a level then announce and
 * open it. A win waits in _completion: after the last find for that cat's landing, or, in a level
 * restored with no cats left, for the end of the opening animation. OnCompleted then moves the
 * player on, and the order of its steps matters because several read the stored level.
 */
#include "game/levels/modules/game_logic_module.h"

#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rocket/rocket_game_controller.h"
#include "game/level_ui/goal_strip/glimmerly_top_controller.h"
#include "game/levels/feedback/level_theme_particle_controller.h"
#include "game/levels/find/find_cat_controller.h"
#include "game/levels/offer/in_game_rewarded_controller.h"
#include "game/levels/save/level_progress_tracker.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/section_manager.h"
#include "game/levels/timers/in_game_timer_controller.h"
#include "game/levels/timers/normal_game_with_timer_manager.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/admin/ingame_admin_features.h"

namespace lanternook {
namespace {

// Expects the level to have been raised already, and the section as it was before that. If a
// section ends at level 19, winning it stores 20, which is where the next section starts, so the
// cat is awarded. Ordinary sections count from 1 and their cats from 0, hence the subtraction.
void AwardCatIfFinished(const Section& section) {
    if (PlayerPrefsManager::GetLevel() == SectionManager::GetCurrentSection()->sectionStartLevel)
        CollectionProgressManager::AddCat(section.isLegendary ? section.sectionId : section.sectionOrder - 1);
}

} // namespace

void GameLogicModule::Assemble() {
    PlayNextOn<OnNextLevelButtonClickedEvent>();
    SwitchKindOn<OnDailyPlayButtonClickedEvent>(&GameModuleInitializer::InitializeDailyGameModules);
    SwitchKindOn<OnHardLevelEventPlayButtonClickedEvent>(&GameModuleInitializer::InitializeHardLevelEventGameModules);
    FailOn<InGameTimerFinishedEvent>();
    // LevelInfo fires this when it drops its progress, so the stored save goes with it. The lambda
    // reads _saveLoadSystem only when called, so it can be bound before the field is set.
    _subscriptions.Add<ResetLevelDataEvent>(Bind([this] { _saveLoadSystem->ResetLevelData(); }));

    _saveLoadSystem = Add<SaveLoadSystem>();
    Add<InGameRewardedController>();
    Add<InGameTimerController>();
    _levelProgressTracker = Add<LevelProgressTracker>();
    AddSharedControllers();
    Add<RocketGameController>();
    Add<LevelThemeParticleController>();
    Add<GlimmerlyTopController>();
    Add<GlimmerlyFindCatController>();
    if (AdminController::IsAdmin())
        Add<IngameAdminFeatures>();
}

void GameLogicModule::Destruct() {
    // Dropped first, so that no landing or opening can complete a level whose module is being
    // taken down.
    _completion.Clear();
    LogicModule::Destruct();
}

void GameLogicModule::CreateNewLevel(bool isFailLevel) {
    const Ref<LevelInfo> level = CreateSavedLevel(true);
    if (!level)
        return;
    Announce(*level, isFailLevel, GameType::GLIMMERLY);
    if (level->catFoundCount > 0)
        UpdateInterface();
    Open();
    // The game stopped after the last find and before that cat landed. The win is still owed, and is paid once the
    // picture has opened, as it would have been at the landing.
    if (level->CatsLeft() <= 0)
        _completion.Add<LevelStartAnimationFinishedEvent>(Bind(&GameLogicModule::Complete));
}

void GameLogicModule::CreateNewLevelOld(bool isFailLevel) {
    // Has to come before CreateSavedLevel, which loads the save; otherwise a failed or timed level
    // would resume with its old finds and wrong moves.
    if (isFailLevel || NormalGameWithTimerManager::IsCurrentNormalLevelWithTimer())
        _saveLoadSystem->ResetLevelData();
    const Ref<LevelInfo> level = CreateSavedLevel(false);
    if (!level) {
        SaveLoadSystem::DeleteSave();
        return;
    }
    Announce(*level, isFailLevel, GameType::NORMAL);
    Open();
}

/// When its content is missing, reloads the scene and gives nothing. A won level keeps its save, and the scene made
/// again goes on to pay it.
Ref<LevelInfo> GameLogicModule::CreateSavedLevel(bool keepsAllCats) {
    // A wait left from the previous level must not complete this one.
    _completion.Clear();
    // A save whose content is not loaded is given up, unless it holds a win still owed at the
    // stored level. The save is then read again below, since the reset may have changed it.
    if (const LevelData saved = _saveLoadSystem->LoadLevelData();
        !saved.IsOwedAt(PlayerPrefsManager::GetLevel()) && !LevelCreator::IsLoaded(saved))
        _saveLoadSystem->ResetLevelData();
    const LevelData levelData = _saveLoadSystem->LoadLevelData();

    const Ref<LevelInfo> level = _levelCreator.CreateLevel(levelData);
    if (!level) {
        ReloadWithoutLevel("Level-Not-Loaded");
        return nullptr;
    }
    level->levelOrder = levelData.levelIndex;
    // Sets levelId from the stored level, so the owed win's own id can only be put in afterwards.
    level->InitializeLevelInfo(&levelData, keepsAllCats);
    // A win is paid as the level it was found in.
    if (levelData.IsOwedAt(PlayerPrefsManager::GetLevel()))
        level->levelId = LevelCreator::LevelIdOf(levelData);
    // Hidden only after InitializeLevelInfo has counted them. ShowRestoredCats skips cats that are
    // not shown, so hiding them earlier would leave catFoundCount too low.
    for (const Ref<Cat>& cat : level->catDict)
        if (cat->IsFound())
            cat->SetActive(false);
    return level;
}

void GameLogicModule::OnEveryCatFound() {
    // Cleared before adding, so that a repeated call still leaves one subscription and the win is
    // not completed twice.
    _completion.Clear();
    _completion.Add<GoalTrailAnimationCompleteEvent>(Bind(&GameLogicModule::OnGoalReached));
}

void GameLogicModule::OnGoalReached(const GoalTrailAnimationCompleteEventParameters& goal) {
    // Cats found earlier may still be on their way to the strip, and their landings do not end the
    // level.
    if (!goal.IsLastCat)
        return;
    // The clear below removes this very handler while its event is being delivered.
    GlobalBus().ExpectListChange<GoalTrailAnimationCompleteEvent>();
    _completion.Clear();
    Complete();
}

void GameLogicModule::OnCompleted() {
    // Read before the level is raised, because afterwards the current section may already be the
    // next one.
    const SectionPtr section = SectionManager::GetCurrentSection();
    SectionManager::SetPreviousSection(section);
    // From here on GetLevel gives the next level. Winning level 7 stores 8: AwardCatIfFinished
    // compares that 8 with the section's start, and the event subtracts 1 to report 7.
    PlayerPrefsManager::IncreaseLevel();
    SectionManager::RegisterMainGameWinThisSession();
    _saveLoadSystem->ResetLevelData();
    AwardCatIfFinished(*section);
    RewardController::LevelEndRewardControl();
    GlobalBus().Fire<LevelCompleteEvent>({.levelOrder = PlayerPrefsManager::GetLevel() - 1,
                                          .levelId = _levelInfo->levelId,
                                          .levelStatistics = _levelProgressTracker->GetLevelStatistics()});
}

void GameLogicModule::OnFailed(FailType failType) {
    // Nothing has raised the level here, so it is reported as it stands, without the subtraction a
    // win needs.
    GlobalBus().Fire<LevelFailedEvent>({.levelIndex = PlayerPrefsManager::GetLevel(),
                                        .levelId = _levelInfo->levelId,
                                        .levelStatistics = _levelProgressTracker->GetLevelStatistics(),
                                        .failType = failType});
}

} // namespace lanternook
