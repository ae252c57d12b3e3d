#pragma once

#include <string>

namespace lanternook {

/// Which normal levels are timed, and for how long. Levels are named by their id in decimal; one without an entry has
/// durations of 0.
class NormalGameWithTimerManager {
public:
    /// Of the stored level.
    static std::string CurrentLevelId();

    static bool IsTimerAvailableForLevelId(const std::string& levelId);
    /// A hard level is never timed, and nor is a level replayed in the legendary range.
    static bool IsCurrentNormalLevelWithTimer();

    static int GetLevelTimerStartTime(const std::string& levelId);
    static int GetLevelTimerExtraDuration(const std::string& levelId);
    static int GetLevelDuration(const std::string& levelId) { return GetLevelTimerStartTime(levelId); }
    static int GetExtraTimeDuration(const std::string& levelId) { return GetLevelTimerExtraDuration(levelId); }
};

} // namespace lanternook
