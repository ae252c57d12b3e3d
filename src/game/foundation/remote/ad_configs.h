#pragma once

#include <string>

namespace lanternook {

class JsonFields;

/// When ads begin, and whether one greets a player who comes back to the game.
struct AdRemoteConfig {
    int BannerFirstLevel = 0;
    int InterstitialFirstLevel = 0;
    bool BackgroundInterstitialIsActive = false;
    /// The seconds that must have passed for that.
    int BackgroundInterstitialTimer = 0;

    void Describe(JsonFields& fields);
};

/// Which ways of failing may be followed by an interstitial. Each also needs `IsActive`.
struct GameFailInterstitialConfig {
    bool IsActive = false;
    bool IsNormalGameWrongMoveFailActive = false;
    bool IsNormalGameTimerFailActive = false;
    bool IsDailyGameWrongMoveFailActive = false;
    bool IsDailyGameTimerFailActive = false;
    bool IsHardLevelEventWrongMoveFailActive = false;
    bool IsHardLevelEventTimerFailActive = false;
    bool IsGlimmerlyWrongMoveFailActive = false;
    bool IsGlimmerlyTimerFailActive = false;

    void Describe(JsonFields& fields);
};

/// The one interstitial in the middle of a long normal level.
struct InLevelInterstitialConfig {
    bool IsActive = false;
    /// Seconds of play before it.
    int InLevelDuration = 0;

    void Describe(JsonFields& fields);
};

/// The seconds between interstitials: the maximum at first, then `LevelInterval` fewer with each level.
struct InterstitialIntervalConfig {
    int MaxThreshold = 0;
    int MinThreshold = 0;
    int LevelInterval = 0;

    void Describe(JsonFields& fields);
};

/// How the price floors of one ad format are tried.
struct AdFloorLogicData {
    int AdFloorLogicType = 0;
    /// The rung of the ladder to start on, from 1.
    int IncrementalStartFloor = 0;
    int RetryCount = 0;
    int LodLimit = 0;

    void Describe(JsonFields& fields);
};

/// One rung of the ladder of price floors.
struct IncrementalAdUnitData {
    std::string AdUnitId;
    double CpmThreshold = 0;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
