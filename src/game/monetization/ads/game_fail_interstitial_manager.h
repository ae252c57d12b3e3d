/*
 * Joins one master switch with a flag for each pairing of game mode and way of failing, all taken
 * from the remote configuration at the moment of asking. A yes covers the configuration only:
 * level, pauses and the no-ads status are checked when the interstitial is requested.
 */
#pragma once

#include "game/foundation/remote/remote_values.h"

namespace lanternook {

/// Whether retrying after each way of failing is a moment for `AdManager::GameFailInterstitial`.
class GameFailInterstitialManager {
    using Config = GameFailInterstitialConfig;

    // Takes a pointer to the flag's member, so that no question can skip the master switch: with
    // `IsActive` false the answer is false even where the flag itself is true.
    static bool IsOn(bool Config::*flag) {
        const Config& config = Remote().GameFailInterstitialConfig;
        return config.IsActive && config.*flag;
    }

public:
    static bool IsNormalGameWrongMoveFailInterstitialAvailable() {
        return IsOn(&Config::IsNormalGameWrongMoveFailActive);
    }
    static bool IsNormalGameTimerFailInterstitialAvailable() { return IsOn(&Config::IsNormalGameTimerFailActive); }
    static bool IsDailyGameWrongMoveFailInterstitialAvailable() {
        return IsOn(&Config::IsDailyGameWrongMoveFailActive);
    }
    static bool IsDailyGameTimerFailInterstitialAvailable() { return IsOn(&Config::IsDailyGameTimerFailActive); }
    static bool IsHardLevelEventWrongMoveFailInterstitialAvailable() {
        return IsOn(&Config::IsHardLevelEventWrongMoveFailActive);
    }
    static bool IsHardLevelEventGameTimerFailInterstitialAvailable() {
        return IsOn(&Config::IsHardLevelEventTimerFailActive);
    }
    static bool IsGlimmerlyGameWrongMoveFailInterstitialAvailable() {
        return IsOn(&Config::IsGlimmerlyWrongMoveFailActive);
    }
    static bool IsGlimmerlyGameTimerFailInterstitialAvailable() { return IsOn(&Config::IsGlimmerlyTimerFailActive); }
};

} // namespace lanternook
