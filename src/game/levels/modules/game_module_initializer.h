#pragma once

#include "engine/scene/component.h"
#include "game/levels/modules/module.h"
#include "game/levels/modules/module_properties.h"

namespace lanternook {

class GameUIMonoProperties;
class MiniGameLogicMonoProperties;
class TutorialMonoProperties;
struct GameUIProperties;
enum class MiniGameType;

/// Builds the set of modules that one kind of game is played with, and tears it down. At most one set exists at a time.
/// Modules hear an event in the order they were built; the logic module comes last, since it creates the level, and
/// goes first, so that the level is gone before the interface that shows it.
class GameModuleInitializer final : public Component {
public:
    void InitializeNormalGameModules();
    void InitializeDailyGameModules();
    void InitializeHardLevelEventGameModules();
    /// A mini game plays over the set that exists, or over none.
    void InitializeMiniGameModules(MiniGameType type);
    /// The same: the mini game's set is its logic module alone.
    void InitializeMiniGameLogicModule(MiniGameType type) { InitializeMiniGameModules(type); }

    void DestructNormalGameModules() { DestructSet(); }
    void DestructDailyGameModules() { DestructSet(); }
    void DestructHardLevelEventModules() { DestructSet(); }
    void DestructAll();

    /// Null while no set exists.
    const std::shared_ptr<GameState>& GetGameState() const { return _gameState; }

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override { DestructAll(); }

    void BeginSet();
    /// Once every lesson is done, frees their overlays instead.
    void AddOnboarding();
    /// Builds a module, keeps it and starts it.
    template <class Module, class Properties>
    void Add(Properties properties) {
        const auto module = New<Module>(std::move(properties));
        _modules.push_back(module);
        module->Initialize();
    }
    GameUIProperties InterfaceProperties() const;
    GameLogicModuleProperties LogicProperties();
    void DestructSet();

    Ref<GameUIMonoProperties> _gameUIMonoProperties;
    Ref<GameLogicMonoProperties> _gameLogicMonoProperties;
    Ref<TutorialMonoProperties> _tutorialMonoProperties;
    Ref<MiniGameLogicMonoProperties> _miniGameLogicMonoProperties;

    std::shared_ptr<GameState> _gameState;
    std::vector<std::shared_ptr<IModule>> _modules;
    std::shared_ptr<IModule> _miniGameLogicModule;
};

} // namespace lanternook
