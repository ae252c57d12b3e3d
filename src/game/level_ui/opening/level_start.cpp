/*
 * Ends a level's opening by making the game idle and then announcing the start.
 */
#include "game/level_ui/opening/level_start.h"

#include "game/level_ui/opening/countdown_animation.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"

namespace lanternook {

void LevelStart::CountDown() {
    New<CountdownAnimation>(_ui)->Play(Bind(&LevelStart::OnLevelStartAnimationComplete));
}

void LevelStart::OnLevelStartAnimationComplete() {
    // Changed before the events go out, so that their listeners already find the game idle.
    _gameState->ChangeTo(GameStateType::IDLE);
    Announce<LevelStartAnimationFinishedEvent>();
    if (!WasStartAnnounced())
        Announce<LevelStartedEvent>();
    GlobalBus().Fire<BackgroundZoomedEvent>({.isUserZoom = false});
}

} // namespace lanternook
