#pragma once

#include <vector>

namespace lanternook {

class JsonFields;

struct CatData {
    int catID = 0;
    bool isCatFound = false;
    bool isCatHinted = false;

    void Describe(JsonFields& fields);
};

/// How far the player has come in a normal level.
struct LevelData {
    /// The level's order, less 1.
    int levelIndex = 0;
    int wrongMoveCount = 0;
    /// The cats that were found or hinted.
    std::vector<CatData> cats;
    /// Every cat is found: the level is won, and owed to the player until it is completed. Older saves lack it.
    bool isLevelWon = false;
    /// The level it was made in, whose picture its cats are of. Older saves lack it, and are of whatever their order
    /// plays.
    int levelId = 0;

    /// Won, and a record of that level order: a win still to be paid there.
    bool IsOwedAt(int levelOrder) const { return isLevelWon && levelIndex == levelOrder - 1; }
    bool IsOfLevel(int id) const { return levelId == 0 || levelId == id; }

    void Describe(JsonFields& fields);
};

} // namespace lanternook
