#pragma once

#include "engine/scene/prefab.h"
#include "game/levels/modules/game_state.h"
#include "game/levels/modules/module.h"
#include "game/minigame/mini_game_info.h"

namespace lanternook {

class MenuController;

/// What a mini game uses of the scene.
class MiniGameLogicMonoProperties final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<MenuController> menuScene;
    /// Over the home screen and the level's end, and under the popups.
    Ref<Node> miniGameScene;
    Ref<Node> popupHolder;
    Prefab cupsAndBallPanel;
};

struct MiniGameLogicModuleProperties {
    Ref<MiniGameLogicMonoProperties> miniGameLogicMonoProperties;
    /// Null when the game is started from the home screen.
    std::shared_ptr<GameState> gameState;
    MiniGameType miniGameType = MiniGameType::NONE;
};

/// Puts a mini game's panel on screen. The panel runs itself from there, and removes itself at the end.
class MiniGameLogicModule final : public IModule {
public:
    explicit MiniGameLogicModule(MiniGameLogicModuleProperties properties) : _properties(std::move(properties)) {}

    void Initialize() override;
    void Destruct() override {}

private:
    MiniGameLogicModuleProperties _properties;
};

} // namespace lanternook
