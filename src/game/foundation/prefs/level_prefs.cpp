/*
 * Moves the player through the normal levels, the legendary levels and the loop. Three stored
 * counters hold the place in each range, and two flags choose which of them GetLevel adds up, so
 * counters and flags have to change together. IncreaseLevel steps across the ends of the ranges,
 * SetLevel splits a position into counters, and LoadLegendaryStatus works the flags out again.
 * Under the new level logic, IncreaseLevel and SetLevel use the normal counter alone for the
 * place.
 */
#include "game/foundation/prefs/level_prefs.h"

#include "engine/storage/preferences.h"
#include "game/foundation/events/event_bus.h"
#include "game/levels/sections/section_manager.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace lanternook {
namespace {

enum class Range { Normal, Legendary, Loop };

// Writes both flags together, so that the loop flag is not left on after a return to an earlier
// range.
void Enter(Range range) {
    LevelPrefs::SetLegendaryPlayStatus(range != Range::Normal);
    LevelPrefs::SetLegendaryLoopPlayStatus(range == Range::Loop);
}

void BeginLoop() {
    // The loop counts from 1; a counter above 0 is kept, so a returning player goes on from there.
    if (LevelPrefs::GetLegendaryLoopLevel() == 0)
        LevelPrefs::SetLegendaryLoopLevel(1);
    Enter(Range::Loop);
}

/// A player who has been beyond the normal levels before carries on where they were.
void LeaveNormalLevels() {
    LevelPrefs::NormalLevel.Add(1);
    if (LevelPrefs::GetLegendaryLevel() == 0)
        LevelPrefs::IncreaseLegendaryLevel();
    LevelPrefs::ContinueLegendaryLevels();
    // With no legendary levels at all the counter is 1 and the total 0, so the loop begins at
    // once.
    if (LevelPrefs::GetLegendaryLevel() > SectionManager::TotalLegendaryLevel())
        BeginLoop();
}

void IncreaseBeyondNormalLevels() {
    // With 50 legendary levels, a win on the 50th moves the counter to 51, which marks the range
    // as finished, and starts the loop.
    if (LevelPrefs::GetLegendaryLevel() == SectionManager::TotalLegendaryLevel()) {
        LevelPrefs::IncreaseLegendaryLevel();
        BeginLoop();
    } else if (LevelPrefs::IsPlayingLegendaryLoop()) {
        LevelPrefs::IncreaseLegendaryLoopLevel();
    } else {
        LevelPrefs::IncreaseLegendaryLevel();
    }
}

/// A stored counter may be at the top of the range already, and the player's place must not wrap round from there.
int SumToTheTop(std::initializer_list<int> counters) {
    // 64 bits hold the sum of a few ints without overflow: 100 plus 2147483647 is cut to
    // 2147483647 instead of turning negative.
    std::int64_t sum = 0;
    for (const int counter : counters)
        sum += counter;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

} // namespace

int LevelPrefs::GetLevel() {
    if (!IsPlayingLegendary())
        return GetNormalLevel();
    if (!IsPlayingLegendaryLoop())
        return SumToTheTop({SectionManager::TotalLevel(), GetLegendaryLevel()});
    // With 100 normal and 50 legendary levels, the third loop level is 100 + 50 + 3 = 153.
    return SumToTheTop({SectionManager::TotalLevel(), SectionManager::TotalLegendaryLevel(), GetLegendaryLoopLevel()});
}

void LevelPrefs::IncreaseLevel() {
    const bool hasRanges = !SectionManager::IsNewLevelLogicEnable();
    if (hasRanges && GetLevel() == SectionManager::TotalLevel())
        LeaveNormalLevels();
    else if (hasRanges && IsPlayingLegendary())
        IncreaseBeyondNormalLevels();
    else
        NormalLevel.Add(1);
}

void LevelPrefs::SetLevel(int level) {
    const int normalCount = SectionManager::TotalLevel();
    if (SectionManager::IsNewLevelLogicEnable() || level <= normalCount) {
        SetNormalLevel(level);
        SetLegendaryLevel(0);
        SetLegendaryLoopLevel(0);
        Enter(Range::Normal);
        return;
    }
    // With 100 normal and 50 legendary levels, 120 gives a loop level of -30, so it is legendary
    // level 20. 153 gives loop level 3, and the legendary counter is cut from 53 to 51.
    const int loopLevel = level - normalCount - SectionManager::TotalLegendaryLevel();
    SetNormalLevel(normalCount + 1);
    SetLegendaryLevel(level - normalCount);
    SetLegendaryLoopLevel(std::max(loopLevel, 0));
    Enter(loopLevel > 0 ? Range::Loop : Range::Legendary);
}

int LevelPrefs::GetRewardProgress() {
    // With 100 normal levels, level 100 counts as 100 but the first legendary level as 101 + 1 =
    // 102, because the normal counter moves on as well.
    return SumToTheTop({GetNormalLevel(), GetLegendaryLevel(), GetLegendaryLoopLevel()});
}

void LevelPrefs::SetLegendaryLevel(int level) {
    LegendaryLevel.Set(std::max(std::min(level, SectionManager::TotalLegendaryLevel() + 1), 0));
}

void LevelPrefs::SetLegendaryLoopLevel(int level) {
    if (level >= GetLegendaryLoopLevel())
        LegendaryLoopLevel.Set(level);
}

void LevelPrefs::LoadLegendaryStatus() {
    if (SectionManager::IsNewLevelLogicEnable())
        Enter(Range::Normal);
    else if (SectionManager::IsLegendaryLoopContinue(GetNormalLevel(), GetLegendaryLevel(), GetLegendaryLoopLevel()))
        Enter(Range::Loop);
    else
        Enter(SectionManager::IsLegendaryProgressContinue(GetLegendaryLevel()) ? Range::Legendary : Range::Normal);
}

void LevelPrefs::SetTotalLevelUpdatePrefs(int levelCount) {
    // With no count stored yet, the old count is taken to be the new one.
    const int oldCount = KnownLevelCount.GetOr(levelCount);
    if (GetLevel() > oldCount) {
        if (IsPlayingLegendary()) {
            SectionManager::News().isLevelCountUpdated = true;
        } else {
            SectionManager::News().isResetedToNewLevels = true;
            // With 100 old levels, the player is put on 101, the first of the added ones.
            SetNormalLevel(oldCount + 1);
            SetLegendaryPlayStatus(0);
            Preferences::DeleteKey(LevelSaveKey);
        }
    }
    // Stored last, because the steps above need the old count.
    KnownLevelCount.Set(levelCount);
}

void LevelPrefs::SetLevelCountUpdate(int levelCount) {
    if (levelCount > KnownLevelCount.Get())
        KnownLevelCount.Set(levelCount);
}

void LevelPrefs::ForgetRunningLevel() {
    Preferences::DeleteKey(LevelSaveKey);
    Preferences::DeleteKey(LevelFailed.key);
}

void LevelPrefs::ResetToNewLevels() {
    Enter(Range::Normal);
    Preferences::DeleteKey(LevelSaveKey);
    // At 0 there is no legendary section to give up, so no event is fired; the flags and the saved
    // level are reset by then.
    if (GetLegendaryLevel() == 0)
        return;
    SetLegendaryLevel(SectionManager::GetLegendaryBaseLevel(GetLegendaryLevel()));
    // Fired after the counter is set, so that listeners read the new place.
    GlobalBus().Fire<ResetNewLevelsLogicEvent>();
}

} // namespace lanternook
