#pragma once

#include "game/levels/save/level_statistics.h"

namespace lanternook {

/// The time line of one attempt at a daily level, for analytics. It is never stored.
class DailyLevelStatistics {
public:
    int GameTimeInSeconds() const { return stopwatch.GetSeconds(); }

    void StartTimer() { stopwatch.Start(); }
    void StopTimer() { stopwatch.Stop(); }
    void IncreaseReviveCount() { ++reviveCount; }

    /// Also offers the moment for an interstitial.
    void CatFound(Cat& cat, bool isLastCatFound);
    void WrongMove();
    void HintUsed(int catId);

    std::vector<FindRecord> foundCatTimeInSecondsList;
    /// The cat's id, and the seconds.
    std::vector<Tuple<int, int>> hintTimeInSecondsList;
    std::vector<int> wrongMoveTimeInSecondsList;
    int reviveCount = 0;
    Stopwatch stopwatch;
};

} // namespace lanternook
