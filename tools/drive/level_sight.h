#pragma once

#include "game/levels/model/level_info.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

/// Where things are in the level on screen, for a player who never has to search. Points are screen pixels.
class LevelSight {
public:
    /// Both are empty outside a level.
    static Ref<LevelInfo> Level();
    static const GameState* State();

    static Vec2 OnScreen(const Cat& cat);
    /// A point at which a tap would find this cat and no other, if one is within a finger's reach.
    static std::optional<Vec2> SpotOn(const Cat& cat, const LevelInfo& level);
    /// A point of the picture with no cat, obstacle or button, as near the middle of the view as can be.
    static std::optional<Vec2> EmptySpot(const LevelInfo& level);
};

} // namespace lanternook
