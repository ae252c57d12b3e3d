#pragma once

// The life of a level, and the ways out of it.

#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"
#include "game/minigame/mini_game_info.h"

namespace lanternook {

class LevelInfo;
class LevelStatistics;

struct LevelCreatedEventParameters {
    std::shared_ptr<GameState> gameState;
    Ref<LevelInfo> levelInfo;
    /// The level was made again after a fail.
    bool isRetry = false;
    /// GLIMMERLY for a normal level; a daily level leaves it NORMAL.
    GameType gameType = GameType::NORMAL;
};
/// The picture exists, and its opening is about to start.
struct LevelCreatedEvent : EventKey<LevelCreatedEventParameters> {};
/// The picture may be panned, zoomed and scanned.
struct LevelStartedEvent : EventKey<> {};
struct LevelStartAnimationFinishedEvent : EventKey<> {};
/// Handlers read the new state from the `GameState` they hold.
struct GameStateChangedEvent : EventKey<> {};

struct GameUIUpdateEventParameters {
    Ref<LevelInfo> levelInfo;
    GameType gameType = GameType::NORMAL;
};
/// The counts of finds or lives have changed.
struct GameUIUpdateEvent : EventKey<GameUIUpdateEventParameters> {};

/// On the local bus: a find or a wrong move was counted.
struct LevelProgressChangedLocalEvent : EventKey<> {};

struct LastCatEventParameter {
    /// Exactly one cat is left.
    bool isLastCat = false;
};
/// On the local bus, after every find.
struct LastCatEvent : EventKey<LastCatEventParameter> {};

struct GoalTrailAnimationCompleteEventParameters {
    bool IsLastCat = false;
};
/// A found cat has flown to its goal cell.
struct GoalTrailAnimationCompleteEvent : EventKey<GoalTrailAnimationCompleteEventParameters> {};

struct LevelCompleteEventParameters {
    /// The level just completed; the stored level has already moved on.
    int levelOrder = 0;
    int levelId = 0;
    std::shared_ptr<LevelStatistics> levelStatistics;
    GameType gameType = GameType::NORMAL;
};
struct LevelCompleteEvent : EventKey<LevelCompleteEventParameters> {};
struct LevelCompleteCheatEvent : EventKey<> {};

struct LevelFailedEventParameters {
    /// The stored level, or in the weekly event its progress.
    int levelIndex = 0;
    int levelId = 0;
    std::shared_ptr<LevelStatistics> levelStatistics;
    FailType failType = FailType::MOVECOUNT;
    GameType gameType = GameType::NORMAL;
};
struct LevelFailedEvent : EventKey<LevelFailedEventParameters> {};
struct LevelFailRetryEvent : EventKey<> {};
/// The player has watched a video to go on with a failed level.
struct LevelFailContinueEvent : EventKey<> {};
/// A video has paid for more time once the time was up. Play resumes after the time's animation and countdown.
struct ExtraTimePaidEvent : EventKey<> {};
/// On the local bus, once the wrong moves of a continued level are cleared.
struct FailLevelContinueEvent : EventKey<> {};
/// Play resumes, after a continue or after extra time.
struct RevivedEvent : EventKey<> {};

struct StockSpentEventParameters {
    int hints = 0;
    int rockets = 0;
};
/// On the local bus, in the frame that takes them from the stored stock for this level.
struct StockSpentEvent : EventKey<StockSpentEventParameters> {};
/// The stored stock has been replaced whole, such as by the server's record: a level in play spent from a stock that
/// is gone.
struct StockReplacedEvent : EventKey<> {};

/// A restored level has to start over.
struct ResetLevelDataEvent : EventKey<> {};
/// Analytics has reported the level's end, so its statistics can go.
struct LevelStatisticsLogEvent : EventKey<> {};

// Each of these three is fired once the level to play has been loaded.
struct OnNextLevelButtonClickedEvent : EventKey<> {};
struct OnDailyPlayButtonClickedEvent : EventKey<> {};
struct OnHardLevelEventPlayButtonClickedEvent : EventKey<> {};

struct MiniGamePlayButtonClickedEventParameters {
    MiniGameType miniGameType = MiniGameType::NONE;
};
struct MiniGamePlayButtonClickedEvent : EventKey<MiniGamePlayButtonClickedEventParameters> {};

struct GoBackHomeEvent : EventKey<> {};
/// The player chose to leave the legendary levels for newly added ones.
struct ResetToNewLevelsEvent : EventKey<> {};
/// A normal section's cat and texts have arrived.
struct SectionInfoUpdatedEvent : EventKey<> {};

} // namespace lanternook
