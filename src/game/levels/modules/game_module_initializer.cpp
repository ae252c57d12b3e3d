/*
 * Builds and takes down the set of modules that runs one kind of game. The normal, daily and hard
 * level methods start with BeginSet, which drops the old set and makes a fresh GameState, and then
 * add interface and logic modules that share that state. The logic module has to be added last,
 * because DestructSet finds it by that place. The mini-game's module is kept outside the set, so
 * starting one leaves the set running, and DestructAll ends both.
 */
#include "game/levels/modules/game_module_initializer.h"

#include "engine/scene/fields.h"
#include "game/collection_event/hard_level_event/level/hard_level_event_logic_module.h"
#include "game/collection_event/hard_level_event/level/hard_level_event_ui_module.h"
#include "game/daily/daily_game/level/daily_game_logic_module.h"
#include "game/daily/daily_game/level/daily_game_ui_module.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/level_ui/hud/game_ui_module.h"
#include "game/level_ui/normal/normal_game_ui_module.h"
#include "game/level_ui/onboarding/tutorial_logic_module.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/onboarding/tutorial_overlay.h"
#include "game/levels/modules/game_logic_module.h"
#include "game/levels/picture/background_module.h"
#include "game/minigame/mini_game_logic_module.h"

namespace lanternook {

void GameModuleInitializer::InitializeNormalGameModules() {
    BeginSet();
    AddOnboarding();
    Add<GameUIModule>(InterfaceProperties());
    Add<NormalGameUIModule>(InterfaceProperties());
    Add<GameLogicModule>(LogicProperties());
}

void GameModuleInitializer::InitializeDailyGameModules() {
    BeginSet();
    Add<GameUIModule>(InterfaceProperties());
    Add<DailyGameUIModule>(InterfaceProperties());
    Add<DailyGameLogicModule>(LogicProperties());
}

void GameModuleInitializer::InitializeHardLevelEventGameModules() {
    BeginSet();
    Add<GameUIModule>(InterfaceProperties());
    Add<HardLevelEventUIModule>(InterfaceProperties());
    Add<HardLevelEventLogicModule>(LogicProperties());
}

void GameModuleInitializer::InitializeMiniGameModules(MiniGameType type) {
    // Shares the GameState of the set that is running instead of making its own; the pointer is
    // null if no set has begun.
    _miniGameLogicModule =
        New<MiniGameLogicModule>(MiniGameLogicModuleProperties{_miniGameLogicMonoProperties, _gameState, type});
    _miniGameLogicModule->Initialize();
}

void GameModuleInitializer::DestructAll() {
    DestructSet();
    if (_miniGameLogicModule)
        _miniGameLogicModule->Destruct();
}

void GameModuleInitializer::BeginSet() {
    // Has to come before the new state is made, since DestructSet sets _gameState to null.
    // InterfaceProperties and LogicProperties copy the pointer, so they are called only after
    // BeginSet.
    DestructSet();
    _gameState = std::make_shared<GameState>();
    ScreenRotationManager::SetGameState(_gameState);
    // Stays null when there are no tutorial properties, and the background module is then given a
    // null marker.
    const Ref<Node> zoomMarker = _tutorialMonoProperties ? _tutorialMonoProperties->zoomCatTutorial->marker : nullptr;
    Add<BackgroundModule>(BackgroundModuleProperties{.gameState = _gameState, .zoomCatTutorial = zoomMarker});
}

void GameModuleInitializer::AddOnboarding() {
    if (!_tutorialMonoProperties)
        return;
    // With nothing left to teach, the tutorial's node is destroyed and the set gets no tutorial
    // module.
    if (TutorialManager::IsAllTutorialDone())
        return _tutorialMonoProperties->GetNode().Destroy();
    // Lets the tutorial module take itself out of the set, after which DestructSet no longer calls
    // its Destruct. The type is searched for because the module's place in the list is not stored.
    const Action forget = Bind([this] {
        std::erase_if(_modules, [](const auto& module) { return dynamic_cast<TutorialLogicModule*>(module.get()); });
    });
    Add<TutorialLogicModule>(TutorialLogicModuleProperties{_gameState, _tutorialMonoProperties, forget});
}

GameUIProperties GameModuleInitializer::InterfaceProperties() const {
    return {.gameState = _gameState, .gameUIMonoProperties = _gameUIMonoProperties};
}

GameLogicModuleProperties GameModuleInitializer::LogicProperties() {
    return {
        .gameModuleInitializer = this, .gameState = _gameState, .gameLogicMonoProperties = _gameLogicMonoProperties};
}

void GameModuleInitializer::DestructSet() {
    // The list is moved out first, so a module that calls back during its Destruct, as the
    // tutorial's forget action can, finds _modules empty and does not disturb the loop. The local
    // list also keeps every module alive until the last one has been destructed.
    std::vector<std::shared_ptr<IModule>> modules = std::exchange(_modules, {});
    _gameState = nullptr;
    // An empty list has no last element, so the rotation below would step before its beginning.
    if (modules.empty())
        return;
    // Brings the last module, the logic, to the front and keeps the others in order: background,
    // interface, logic becomes logic, background, interface. The logic is thus destructed while
    // the modules it was added after are still up.
    std::ranges::rotate(modules, modules.end() - 1);
    for (const auto& module : modules)
        module->Destruct();
}

void GameModuleInitializer::Describe(Fields& fields) {
    fields("gameUIMonoProperties", _gameUIMonoProperties);
    fields("gameLogicMonoProperties", _gameLogicMonoProperties);
    fields("tutorialMonoProperties", _tutorialMonoProperties);
    // Alone among these fields, this one may be absent.
    fields.Optional("miniGameScene", _miniGameLogicMonoProperties);
}

const ComponentTypes<GameModuleInitializer> Types;

} // namespace lanternook
