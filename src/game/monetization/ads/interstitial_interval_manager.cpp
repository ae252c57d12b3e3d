/*
 * Keeps the two pause timers in one global state and answers whether enough time has passed.
 * `Initialize` must run once to hook the timers to the game loop, or after a reset they would stay
 * at zero and hold interstitials back. The level-end question works out its threshold anew each
 * time before comparing.
 */
#include "game/monetization/ads/interstitial_interval_manager.h"

#include "engine/core/global.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/service_locator.h"

#include <limits>

namespace lanternook {
namespace {

// Adding time to infinity leaves it infinite, so a timer that was never reset passes every
// threshold.
constexpr float Never = std::numeric_limits<float>::infinity();
constexpr float SecondsBetweenAnyTwo = 10;

struct InterstitialTimers {
    float sinceLevelEnd = Never;
    float sinceAny = Never;
    float levelEndThreshold = 0;
};

InterstitialTimers& Timers() {
    return Global<InterstitialTimers>();
}

} // namespace

void InterstitialIntervalManager::Initialize() {
    Service<GameLoop>().Subscribe(&CheckInterstitialTimer);
}

void InterstitialIntervalManager::CheckInterstitialTimer(float deltaTime) {
    Timers().sinceLevelEnd += deltaTime;
    Timers().sinceAny += deltaTime;
}

bool InterstitialIntervalManager::IsAvailableForAllInterstitial() {
    return Timers().sinceAny >= SecondsBetweenAnyTwo;
}

bool InterstitialIntervalManager::IsAvailableForLevelEndInterstitial(int interstitialFirstLevel) {
    if (PlayerPrefsManager::GetLevel() <= interstitialFirstLevel || PlayerPrefsManager::IsUserNoAd())
        return false;
    SetInterstitialTimerThreshold(interstitialFirstLevel);
    return Timers().sinceLevelEnd >= Timers().levelEndThreshold;
}

// With a maximum of 90, a minimum of 30, an interval of 2 and a first level of 5, level 15 gives
// 90 - 2 * 10 = 70 seconds. Level 45 would give 10 and is raised to 30.
void InterstitialIntervalManager::SetInterstitialTimerThreshold(int interstitialFirstLevel) {
    const InterstitialIntervalConfig& config = Remote().InterstitialIntervalConfig;
    const double levelsPlayed = static_cast<double>(PlayerPrefsManager::GetLevel()) - interstitialFirstLevel;
    const double threshold = config.MaxThreshold - config.LevelInterval * levelsPlayed;
    Timers().levelEndThreshold = static_cast<float>(
        threshold < config.MinThreshold ? config.MinThreshold : std::min<double>(threshold, config.MaxThreshold));
}

float InterstitialIntervalManager::InterstitialTimerThreshold() {
    return Timers().levelEndThreshold;
}

void InterstitialIntervalManager::ResetLevelEndInterstitialTimer() {
    Timers().sinceLevelEnd = 0;
}

void InterstitialIntervalManager::ResetAllInterstitialTimer() {
    Timers().sinceAny = 0;
}

void InterstitialIntervalManager::ResetInterstitialTimerAfterRewardedVideoWatched() {
    // This also puts the stored threshold back to 0, its default, which holds until the next
    // level-end question works it out again.
    if (Remote().InterCooldownResetAfterRewardedVideo)
        Timers() = {0, 0};
}

} // namespace lanternook
