/*
 * Answers whether a timed period is running from two stored preferences, its start in UTC and its
 * length in seconds. The time left is worked out from them and the clock at each call, so no timer
 * has to run and nothing needs restoring at launch. Whoever changes one preference must keep the
 * other in step with it.
 */
#include "game/home/unlimited_life/unlimited_life_manager.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"

#include <algorithm>
#include <limits>

namespace lanternook {
namespace {

constexpr std::int64_t SecondsPerMinute = 60;

// Saturates, so that a remainder too low for an int stays negative instead of wrapping round to a
// positive one.
int ClampToInt(std::int64_t seconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

/// Measured in UTC, so that the clocks going forward or back neither take an hour nor give one.
std::optional<int> SecondsLeft() {
    const std::optional<std::int64_t> start = ParseInt64(PlayerPrefsManager::GetUnlimitedLifeStartingDate());
    if (!start)
        return std::nullopt;
    const TimeSpan elapsed = WallClock::UtcNow() - DateTime::FromBinary(*start);
    // With 1800 stored and 600 seconds gone this gives 1200; after 2000 seconds it gives -200.
    return ClampToInt(PlayerPrefsManager::GetUnlimitedLifeDuration() - elapsed.ticks / TimeSpan::TicksPerSecond);
}

} // namespace

void UnlimitedLifeManager::SetUnlimitedLifeDuration(int minutes) {
    std::int64_t seconds = minutes * SecondsPerMinute;
    // A running period keeps its start and only grows: 1800 stored plus 30 minutes makes 3600,
    // counted from the same instant.
    if (IsActive())
        seconds += PlayerPrefsManager::GetUnlimitedLifeDuration();
    else
        PlayerPrefsManager::SetUnlimitedLifeStartingDate(std::to_string(WallClock::UtcNow().ToBinary()));
    PlayerPrefsManager::SetUnlimitedLifeDuration(ClampToInt(seconds));
}

void UnlimitedLifeManager::ResetUnlimitedLifeDuration() {
    PlayerPrefsManager::SetUnlimitedLifeStartingDate("");
    PlayerPrefsManager::SetUnlimitedLifeDuration(0);
}

bool UnlimitedLifeManager::IsActive() {
    // A missing start counts as over, while a remainder of exactly 0 still counts as running.
    return Remote().LifeConfig.IsActive && SecondsLeft().value_or(-1) >= 0;
}

int UnlimitedLifeManager::GetRemainingTime() {
    return SecondsLeft().value_or(0);
}

bool UnlimitedLifeManager::IsInUnlimitedLifeLevelRange() {
    // The bound is exclusive: a value of 10 covers the levels up to 9.
    return PlayerPrefsManager::GetLevel() < Remote().UnlimitedLifeUntilLevel;
}

bool UnlimitedLifeManager::HasUnlimitedLives() {
    return IsActive() || IsInUnlimitedLifeLevelRange();
}

bool UnlimitedLifeManager::IsUnlimitedLifeTutorialAvailable() {
    return IsActive() && !PlayerPrefsManager::IsUnlimitedLifeTutorialDone();
}

} // namespace lanternook
