#pragma once

#include "game/levels/sections/special_normal_game_info.h"

#include <optional>

namespace lanternook {

/// Says which normal levels remote configuration has scheduled for a special mode.
class SpecialNormalGameCalculator {
public:
    static bool IsLevelContainsSpecialGame(int level);
    /// Throws `std::out_of_range` for an ordinary level.
    static SpecialNormalGameInfo GetCurrentSpecialGameInfo(int level);
    /// The first one strictly between the two levels.
    static std::optional<SpecialNormalGameInfo> GetSpecialGameInfo(int progressStartingLevel,
                                                                   int progressFinishingLevel);
};

} // namespace lanternook
