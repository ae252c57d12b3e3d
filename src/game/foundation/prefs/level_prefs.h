#pragma once

#include "game/foundation/events/event_key.h"
#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// A player gave up a legendary section in progress for new normal levels.
struct ResetNewLevelsLogicEvent : EventKey<> {};

/// Where the player stands in the sequence of normal levels, legendary levels and the endless loop after them.
struct LevelPrefs {
    /// The level order: the position, from 1, in the whole sequence.
    static int GetLevel();
    /// Moves on after a win, into the next range when one ends.
    static void IncreaseLevel();
    static void SetLevel(int level);
    /// What the level-progress rewards count. It skips one at each change of range.
    static int GetRewardProgress();

    /// Past the last normal level it stays one above it.
    static constexpr IntPref NormalLevel{"zorla_level", 1, 1};
    static int GetNormalLevel() { return NormalLevel.Get(); }
    static void SetNormalLevel(int level) { NormalLevel.Set(level); }

    /// 0 before the legendary range, and one above its last level after it. Both writers keep within that.
    static constexpr IntPref LegendaryLevel{"zorla_legendary_level", 0, 0};
    static int GetLegendaryLevel() { return LegendaryLevel.Get(); }
    static void SetLegendaryLevel(int level);
    static void IncreaseLegendaryLevel() { SetLegendaryLevel(GetLegendaryLevel() + 1); }

    static constexpr IntPref LegendaryLoopLevel{"zorla_legendary_loop_level", 0, 0};
    static int GetLegendaryLoopLevel() { return LegendaryLoopLevel.Get(); }
    static void IncreaseLegendaryLoopLevel() { LegendaryLoopLevel.Add(1); }
    /// Never lowers it.
    static void SetLegendaryLoopLevel(int level);

    /// On in the legendary range and in the loop.
    static constexpr IntPref PlayingLegendary{"zorla_is_playing_legendary"};
    static bool IsPlayingLegendary() { return PlayingLegendary.IsOn(); }
    static void SetLegendaryPlayStatus(int status) { PlayingLegendary.Set(status); }
    static void ContinueLegendaryLevels() { PlayingLegendary.Set(1); }

    static constexpr IntPref PlayingLegendaryLoop{"zorla_is_playing_legendary_loop"};
    static bool IsPlayingLegendaryLoop() { return PlayingLegendaryLoop.IsOn(); }
    static void SetLegendaryLoopPlayStatus(int status) { PlayingLegendaryLoop.Set(status); }
    /// Works out both flags from the counters, after saved progress was restored.
    static void LoadLegendaryStatus();

    /// The number of normal levels at the last check. The game never stores one below 1, so such a count reads as
    /// missing.
    static constexpr IntPref KnownLevelCount{"zorla_level_update_v2", 0, 1};
    /// Whether normal levels were added since then.
    static bool IsTotalLevelUpdate(int levelCount) { return KnownLevelCount.GetOr(levelCount) < levelCount; }
    /// Deals with a player who had finished all the old levels, and remembers the new count.
    static void SetTotalLevelUpdatePrefs(int levelCount);
    /// Never lowers the count.
    static void SetLevelCountUpdate(int levelCount);
    /// Leaves the legendary range for the new normal levels, giving up the legendary section in progress.
    static void ResetToNewLevels();

    static constexpr IntPref NewLevelSystemPlayed{"zorla_new_level_system_played"};
    static bool IsNewLevelSystemPlayed() { return NewLevelSystemPlayed.IsOn(); }
    static void SetNewLevelSystemPlayedStatus(int status) { NewLevelSystemPlayed.Set(status); }

    static constexpr IntPref ResetProgress{"zorla_reset_progress"};
    static void SetResetProgressStatus() { ResetProgress.Set(1); }
    static bool IsResetProgressAvailable() { return ResetProgress.Get() == 0; }

    /// Holds the running level. It no longer fits once the player is moved to another level.
    static constexpr std::string_view LevelSaveKey = "zorla_save_load_key";
    /// On while a failed level waits to be retried or continued.
    static constexpr IntPref LevelFailed{"zorla_level_failed_app_killed"};
    /// Forgets the running level, and whether it had failed, once the player is to be somewhere else.
    static void ForgetRunningLevel();
};

} // namespace lanternook
