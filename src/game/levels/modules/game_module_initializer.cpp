#include "game/levels/modules/game_module_initializer.h"

#include "engine/scene/fields.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/levels/modules/game_logic_module.h"

namespace lanternook {

void GameModuleInitializer::InitializeNormalGameModules() {
    BeginSet();
    Add<GameLogicModule>(LogicProperties());
}

void GameModuleInitializer::DestructAll() {
    DestructSet();
}

void GameModuleInitializer::BeginSet() {
    DestructSet();
    _gameState = std::make_shared<GameState>();
    ScreenRotationManager::SetGameState(_gameState);
}

GameLogicModuleProperties GameModuleInitializer::LogicProperties() {
    return {
        .gameModuleInitializer = this, .gameState = _gameState, .gameLogicMonoProperties = _gameLogicMonoProperties};
}

void GameModuleInitializer::DestructSet() {
    std::vector<std::shared_ptr<IModule>> modules = std::exchange(_modules, {});
    _gameState = nullptr;
    if (modules.empty())
        return;
    std::ranges::rotate(modules, modules.end() - 1);
    for (const auto& module : modules)
        module->Destruct();
}

void GameModuleInitializer::Describe(Fields& fields) {
    fields("gameLogicMonoProperties", _gameLogicMonoProperties);
}

const ComponentTypes<GameModuleInitializer> Types;

} // namespace lanternook
