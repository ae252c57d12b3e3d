#pragma once

#include <concepts>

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

/// The state that the modules of one game run share, through a `std::shared_ptr`.
struct GameState {
    /// Assigns `currentGameState` and fires `GameStateChangedEvent`, even when nothing changes.
    void ChangeTo(GameStateType state);
    bool Is(std::same_as<GameStateType> auto... states) const { return ((currentGameState == states) || ...); }
    /// The level is opening or an onboarding step has the stage, so none of its clocks runs.
    bool IsOpeningOrOnboarding() const;

    GameStateType currentGameState = GameStateType::IDLE;
    bool isTutorialCameraPanning = false;
    bool suppressCatCollectUntilSwipeTutorialResolved = false;
};

} // namespace lanternook
