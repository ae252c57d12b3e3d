#pragma once

namespace lanternook {

/// What the level is doing now.
enum class GameStateType {
    IDLE,
    LEVELSTART,
    LEVELEND,
    SWIPE,
    ZOOM,
    HINT,
    TUTORIAL_FINDCAT,
    TUTORIAL_ZOOM,
    TUTORIAL_HINT,
    TUTORIAL_SWIPE,
    TUTORIAL_OBJECTIVE_SCROLL,
    TUTORIAL_PANEL,
    ROCKET_ANIMATION,
    INGAME_REWARDED_CLAIM,
    MINI_GAME,
};

enum class GameType {
    NORMAL,
    DAILY,
    HARD_LEVEL_EVENT,
    GLIMMERLY, ///< A normal level, as it announces itself to the goal strip.
};

enum class FailType {
    MOVECOUNT, ///< Wrong moves used up the lives.
    TIMER,
};

/// The state that the modules of one game run share, through a `std::shared_ptr`. Whoever assigns `currentGameState`
/// fires `GameStateChangedEvent`.
struct GameState {
    GameStateType currentGameState = GameStateType::IDLE;
    bool isTutorialCameraPanning = false;
    bool suppressCatCollectUntilSwipeTutorialResolved = false;
};

} // namespace lanternook
