#pragma once

#include "game/foundation/util/records.h"
#include "game/levels/save/stopwatch.h"

namespace lanternook {

class Cat;

/// A find: the cat's id, the seconds into the level, its position as "x:y", and its area.
using FindRecord = Quad<int, int, std::string, std::string>;
FindRecord RecordOfFind(const Cat& cat, int seconds);

/// The time line of one level, for analytics.
class LevelStatistics {
public:
    void StartTimer() { _stopwatch.Start(); }
    void StopTimer() { _stopwatch.Stop(); }
    /// Moves the stopwatch's seconds into `gameTimeInSeconds`, and starts it anew.
    LevelStatistics& PrepareSave();

    /// Also offers the moment for an interstitial.
    void CatFound(Cat& cat, bool isLastCatFound);
    void WrongMove(Vec2 position);
    void HintUsed(int catId);
    void BackgroundZoomed(float scale);

    int CalculateTime() const { return gameTimeInSeconds + _stopwatch.GetSeconds(); }
    int CalculateInLevelTime() { return inLevelTimeInSeconds += _stopwatch.GetSeconds(); }

    void Describe(JsonFields& fields);

    std::vector<FindRecord> foundCatTimeInSecondsListv2;
    /// The seconds, and the scale.
    std::vector<Tuple<int, std::string>> zoomTimeInSecondsList;
    /// The cat's id, and the seconds.
    std::vector<Tuple<int, int>> hintTimeInSecondsListv2;
    /// The seconds, and the tap's x and y in the world.
    std::vector<Triplet<int, std::string, std::string>> wrongMoveTimeInSecondsListv2;
    int gameTimeInSeconds = 0;
    /// Since the level was opened or last revived.
    int inLevelTimeInSeconds = 0;
    int reviveCount = 0;

private:
    Stopwatch _stopwatch;
};

} // namespace lanternook
