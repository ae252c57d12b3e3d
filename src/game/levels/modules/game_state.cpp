/*
 * Assigns the new state before firing the change event, so that a handler which reads
 * `currentGameState` already sees the new value.
 */
#include "game/levels/modules/game_state.h"

#include "game/foundation/events/event_bus.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

void GameState::ChangeTo(GameStateType state) {
    currentGameState = state;
    GlobalBus().Fire<GameStateChangedEvent>();
}

bool GameState::IsOpeningOrOnboarding() const {
    using enum GameStateType;
    // `TUTORIAL_PANEL` is left out, so clocks that ask here keep running during it.
    return Is(LEVELSTART, TUTORIAL_FINDCAT, TUTORIAL_ZOOM, TUTORIAL_HINT, TUTORIAL_SWIPE, TUTORIAL_OBJECTIVE_SCROLL);
}

} // namespace lanternook
