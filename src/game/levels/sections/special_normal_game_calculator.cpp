/*
 * Looks levels up in a schedule read from remote configuration, where a level with a code is a
 * special one and its code is turned into the game type.
 */
#include "game/levels/sections/special_normal_game_calculator.h"

#include "engine/core/global.h"
#include "game/foundation/remote/level_schedule.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/zorla_utils.h"

namespace lanternook {
namespace {

// A type of its own gives this parameter its own global schedule, apart from any other
// `RemoteSchedule`.
struct SpecialGameSchedule : RemoteSchedule {};

const LevelSchedule& Schedule() {
    return Global<SpecialGameSchedule>().Read("special_normal_game_progress_parameter",
                                              Remote().SpecialNormalGameProgressParameter);
}

} // namespace

bool SpecialNormalGameCalculator::IsLevelContainsSpecialGame(int level) {
    return Schedule().codes.contains(level);
}

// Check with `IsLevelContainsSpecialGame` first, or pass a level that the schedule itself
// returned, as `GetSpecialGameInfo` does.
SpecialNormalGameInfo SpecialNormalGameCalculator::GetCurrentSpecialGameInfo(int level) {
    return {ZorlaUtils::GetSpecialNormalGameType(Schedule().codes.at(level)), level};
}

std::optional<SpecialNormalGameInfo> SpecialNormalGameCalculator::GetSpecialGameInfo(int progressStartingLevel,
                                                                                     int progressFinishingLevel) {
    const std::optional<int> level = Schedule().FirstBetween(progressStartingLevel, progressFinishingLevel);
    return level ? std::optional(GetCurrentSpecialGameInfo(*level)) : std::nullopt;
}

} // namespace lanternook
