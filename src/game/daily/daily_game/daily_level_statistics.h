#pragma once

#include "game/levels/save/level_statistics.h"

namespace lanternook {

/// The time line of one attempt at a daily level, for analytics. It is never stored.
class DailyLevelStatistics {
public:
    int GameTimeInSeconds() const { return stopwatch.GetSeconds(); }

    std::vector<FindRecord> foundCatTimeInSecondsList;
    /// The cat's id, and the seconds.
    std::vector<Tuple<int, int>> hintTimeInSecondsList;
    std::vector<int> wrongMoveTimeInSecondsList;
    int reviveCount = 0;
    Stopwatch stopwatch;
};

} // namespace lanternook
