#pragma once

// The parameter sets of the analytics events that have long ones. A value may be 90 UTF-16 units long at most, so
// longer texts go in pieces, which are cut between characters.

#include "game/levels/modules/game_state.h"
#include "game/services/analytics/logger.h"

#include <optional>

namespace lanternook {

class DailyLevelStatistics;
class LevelStatistics;

/// Adds the pieces under `prefix` and 1, 2, 3, ... An empty text adds nothing.
void DivideParameter(LogParameters& parameters, std::string_view text, std::string_view prefix);
/// Adds a short value under `key`, and each piece of a long one under `key` and the place where it starts, from 1.
void AddOption(LogParameters& parameters, std::string_view key, std::string_view value);

LogParameters LevelResultParameters(int level, int levelId, bool isWon, const LevelStatistics& statistics);
/// Without a `failType` the level was won.
LogParameters DailyLevelResultParameters(int level, std::optional<FailType> failType,
                                         const DailyLevelStatistics& statistics);

} // namespace lanternook
