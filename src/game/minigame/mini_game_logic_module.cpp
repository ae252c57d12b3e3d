/*
 * Creates the panel of the chosen mini game in the scene, then marks the game state and tells the
 * bus.
 */
#include "game/minigame/mini_game_logic_module.h"

#include "engine/scene/fields.h"
#include "game/home/menu/menu_controller.h"
#include "game/levels/events/level_events.h"
#include "game/minigame/cups_and_ball/cups_and_ball_panel.h"
#include "game/minigame/mini_game_events.h"

namespace lanternook {

const ComponentTypes<MiniGameLogicMonoProperties> Types;

void MiniGameLogicMonoProperties::Describe(Fields& fields) {
    fields("menuScene", menuScene);
    fields("miniGameScene", miniGameScene);
    fields("popupHolder", popupHolder);
    fields("cupsAndBallPanel", cupsAndBallPanel);
}

void MiniGameLogicModule::Initialize() {
    if (_properties.miniGameType == MiniGameType::CUPSANDBALL) {
        MiniGameLogicMonoProperties& scene = *_properties.miniGameLogicMonoProperties;
        scene.cupsAndBallPanel.Instantiate<CupsAndBallPanel>(scene.miniGameScene).Initialize(scene);
        // Fired after the panel is set up, so listeners find it ready.
        GlobalBus().Fire<MiniGameCreatedEvent>();
    }
    if (_properties.gameState)
        _properties.gameState->currentGameState = GameStateType::MINI_GAME;
    // Fired for a start from the home screen too, where there is no state to change. The state is
    // set first, so that listeners read the new value.
    GlobalBus().Fire<GameStateChangedEvent>({});
}

} // namespace lanternook
