/*
 * Names the fields of a level's save for JSON; the keys must stay as they are, or existing saves
 * would no longer match them.
 */
#include "game/levels/save/level_data.h"

#include "engine/data/json.h"

namespace lanternook {

void CatData::Describe(JsonFields& fields) {
    fields("catID", catID);
    fields("isCatFound", isCatFound);
    fields("isCatHinted", isCatHinted);
}

void LevelData::Describe(JsonFields& fields) {
    fields("levelIndex", levelIndex);
    fields("wrongMoveCount", wrongMoveCount);
    fields("CatData", cats);
    fields("isLevelWon", isLevelWon);
    fields("levelId", levelId);
}

} // namespace lanternook
