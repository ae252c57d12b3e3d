#pragma once

#include "game/minigame/mini_game_info.h"

#include <optional>

namespace lanternook {

/// Says which positions of reward progress hold a mini game, as remote configuration has placed them.
class MiniGameCalculator {
public:
    static bool IsLevelContainsMiniGame(int level);
    /// Throws `std::out_of_range` for a position without one.
    static MiniGameInfo GetCurrentMiniGameInfo(int level);
    /// The first one strictly between the two positions.
    static std::optional<MiniGameInfo> GetMiniGameInfo(int progressStartingLevel, int progressFinishingLevel);
};

} // namespace lanternook
