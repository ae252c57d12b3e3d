/*
 * Decides from the remote timer table and the player's position whether a level is timed, and
 * reads its durations from the same entry.
 */
#include "game/levels/timers/normal_game_with_timer_manager.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

TimerLevelEntryConfig EntryOf(const std::string& levelId) {
    const TimerLevelEntryConfig* const entry = Remote().TimerLevelParameter.Find(levelId);
    // Returns a copy, with a default entry for an unlisted level, so callers need no null check.
    return entry ? *entry : TimerLevelEntryConfig{};
}

} // namespace

std::string NormalGameWithTimerManager::CurrentLevelId() {
    // The key is the id actually played, so a replayed or replaced level is looked up under the id
    // that `GetLevelId` gives.
    return std::to_string(SectionManager::GetLevelId(PlayerPrefsManager::GetLevel()));
}

bool NormalGameWithTimerManager::IsTimerAvailableForLevelId(const std::string& levelId) {
    return Remote().TimerLevelParameter.Find(levelId) != nullptr;
}

bool NormalGameWithTimerManager::IsCurrentNormalLevelWithTimer() {
    // `IsHardLevel` answers false in the legendary range, so that range needs its own test here.
    return IsTimerAvailableForLevelId(CurrentLevelId()) &&
           !SectionManager::IsHardLevel(PlayerPrefsManager::GetLevel()) && !SectionManager::IsInLegendarySection();
}

int NormalGameWithTimerManager::GetLevelTimerStartTime(const std::string& levelId) {
    return EntryOf(levelId).Duration;
}

int NormalGameWithTimerManager::GetLevelTimerExtraDuration(const std::string& levelId) {
    return EntryOf(levelId).ExtraGainedDuration;
}

} // namespace lanternook
