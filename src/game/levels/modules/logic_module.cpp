/*
 * Runs a level from creation to its win or loss. Controllers report progress on the module's local
 * bus, `OnProgressChanged` refreshes the interface and judges the result, and the derived kind
 * decides what follows through `OnCompleted` and `OnFailed`. A derived `CreateNewLevel` has to go
 * through `Announce`, which sets the level that all of these checks read.
 */
#include "game/levels/modules/logic_module.h"

#include "game/levels/feedback/cat_found_congratulation_controller.h"
#include "game/levels/feedback/tap_effects.h"
#include "game/levels/hints/hint_controller.h"
#include "game/levels/hints/hint_reminder_controller.h"
#include "game/levels/timers/streak_controller.h"
#include "game/levels/timers/unlimited_life_controller.h"

namespace lanternook {

LogicModule::LogicModule(GameLogicModuleProperties properties, GameType gameType)
    : _properties(std::move(properties)), _gameType(gameType) {
    // Has to exist before `Assemble`, because `Add` hands `_properties` to each controller as it
    // is built.
    _properties.localEventBus = std::make_shared<EventBus>();
}

void LogicModule::Initialize() {
    _subscriptions.Add<LevelFailRetryEvent>(Bind(&LogicModule::ReplaceLevel, true));
    _subscriptions.Add<LevelFailContinueEvent>(Bind(&LogicModule::Continue));
    _subscriptions.Add<LevelCompleteCheatEvent>(Bind(&LogicModule::Complete));
    _subscriptions.Add<LevelProgressChangedLocalEvent>(*_properties.localEventBus,
                                                       Bind(&LogicModule::OnProgressChanged));
    _subscriptions.Add<MiniGamePlayButtonClickedEvent>(
        Bind([this](const MiniGamePlayButtonClickedEventParameters& game) {
            _properties.gameModuleInitializer->InitializeMiniGameModules(game.miniGameType);
        }));
    // Controllers subscribe as they are built, so they must exist before the first level is
    // announced, or they would miss its `LevelCreatedEvent`.
    Assemble();
    CreateNewLevel(false);
}

void LogicModule::Destruct() {
    _subscriptions.Clear();
    // The list is moved out before the loop, so the member is already empty while the controllers
    // are destructed. The level goes last, when they no longer listen.
    for (const auto& controller : std::exchange(_controllers, {}))
        controller->Destruct();
    _levelCreator.DestroyOldLevel();
}

void LogicModule::AddSharedControllers() {
    Add<HintController>();
    Add<FindCatParticleController>();
    Add<WrongMoveController>();
    Add<HintReminderController>();
    Add<StreakController>();
    Add<CatFoundCongratulationController>();
    Add<UnlimitedLifeController>();
}

void LogicModule::ReplaceLevel(bool isFailLevel) {
    _levelCreator.DestroyOldLevel();
    CreateNewLevel(isFailLevel);
}

void LogicModule::Announce(LevelInfo& level, bool isRetry, GameType gameType) {
    _levelInfo = level;
    // Cleared before the event is fired, so the new level can be won even if the one before it
    // was.
    _isComplete = false;
    GlobalBus().Fire<LevelCreatedEvent>({_properties.gameState, level, isRetry, gameType});
}

void LogicModule::UpdateInterface() const {
    GlobalBus().Fire<GameUIUpdateEvent>({_levelInfo, _gameType});
}

void LogicModule::OnProgressChanged() {
    UpdateInterface();
    // The win is tested first: if no cat is left and the wrong moves also stand at 3 of 3, the
    // level counts as won.
    if (_levelInfo->CatsLeft() <= 0)
        OnEveryCatFound();
    else if (_levelInfo->wrongMoveCount >= _levelInfo->totalLifeCount)
        Fail(FailType::MOVECOUNT);
}

void LogicModule::Complete() {
    // The flag is set before `OnCompleted` runs, so a call made from inside it has no effect.
    if (_levelInfo && !std::exchange(_isComplete, true))
        OnCompleted();
}

void LogicModule::Fail(FailType failType) {
    // Ignores a timer that runs out after the win, or after the last cat was found but before the
    // win is declared.
    if (!_isComplete && _levelInfo->CatsLeft() > 0)
        OnFailed(failType);
}

void LogicModule::Continue() const {
    // Only the wrong moves are reset; the cats already found stay found. The local event then lets
    // controllers resume what the failure paused.
    _levelInfo->wrongMoveCount = 0;
    UpdateInterface();
    _properties.localEventBus->Fire<FailLevelContinueEvent>();
}

} // namespace lanternook
