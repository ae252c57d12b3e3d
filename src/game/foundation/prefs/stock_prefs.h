/*
 * Keeps the player's hint and rocket counts and the start and length of an unlimited life period.
 * Changes to a count read the stored value, add to it and write it back, so they build on the
 * default when nothing is stored yet.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// What the player owns: hints, rockets and a period of unlimited life.
struct StockPrefs {
    static constexpr IntPref HintCount{"zorla_hint", 4};
    // A new player has 4 hints without anything being written. A first gift of 3 then stores 7.
    static int GetHintCount() { return HintCount.Get(); }
    static void SetHintCount(int count) { HintCount.Set(count); }
    static void IncreaseHintCount(int amount) { HintCount.Add(amount); }
    // Check the count before spending: from 0 this stores -1.
    static void DecreaseHintCount() { HintCount.Add(-1); }

    static constexpr IntPref RocketCount{"zorla_rocket"};
    static int GetRocketCount() { return RocketCount.Get(); }
    static void SetRocketCount(int count) { RocketCount.Set(count); }
    static void IncreaseRocketCount(int amount) { RocketCount.Add(amount); }
    static void DecreaseRocketCount() { RocketCount.Add(-1); }

    /// A 64-bit time in decimal, or empty while no period runs.
    static constexpr TextPref UnlimitedLifeStart{"zorla_unlimited_life_starting_time"};
    static std::string GetUnlimitedLifeStartingDate() { return UnlimitedLifeStart.Get(); }
    static void SetUnlimitedLifeStartingDate(std::string_view time) { UnlimitedLifeStart.Set(time); }

    // Kept apart from the start time, so setting or clearing one leaves the other unchanged.
    // Update both when a period begins or ends.
    static constexpr IntPref UnlimitedLifeDuration{"zorla_unlimited_life_duration"};
    static int GetUnlimitedLifeDuration() { return UnlimitedLifeDuration.Get(); }
    static void SetUnlimitedLifeDuration(int value) { UnlimitedLifeDuration.Set(value); }
};

} // namespace lanternook
