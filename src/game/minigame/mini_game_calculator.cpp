/*
 * Looks up mini games by position in a schedule read from remote configuration. Each question goes
 * through `Schedule`, so none of the methods keeps a result of its own.
 */
#include "game/minigame/mini_game_calculator.h"

#include "engine/core/global.h"
#include "game/foundation/remote/level_schedule.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/zorla_utils.h"

namespace lanternook {
namespace {

// A type of its own gives this schedule its own `Global` instance, apart from other users of
// `RemoteSchedule`.
struct MiniGameSchedule : RemoteSchedule {};

const LevelSchedule& Schedule() {
    return Global<MiniGameSchedule>().Read("minigame_progress_parameter", Remote().MinigameProgressParameter);
}

} // namespace

bool MiniGameCalculator::IsLevelContainsMiniGame(int level) {
    return Schedule().codes.contains(level);
}

MiniGameInfo MiniGameCalculator::GetCurrentMiniGameInfo(int level) {
    // `at` throws for a position without a code, so ask `IsLevelContainsMiniGame` first or come
    // from `GetMiniGameInfo`, which passes only a position it has found.
    return {ZorlaUtils::GetMiniGameType(Schedule().codes.at(level)), level};
}

std::optional<MiniGameInfo> MiniGameCalculator::GetMiniGameInfo(int progressStartingLevel, int progressFinishingLevel) {
    const std::optional<int> level = Schedule().FirstBetween(progressStartingLevel, progressFinishingLevel);
    return level ? std::optional(GetCurrentMiniGameInfo(*level)) : std::nullopt;
}

} // namespace lanternook
