#pragma once

namespace lanternook {

/// Paces interstitials with two timers of game time: one since any interstitial, one since the last at a level's end.
/// Neither holds anything back until it has first been reset, and neither outlasts the run.
class InterstitialIntervalManager {
public:
    static void Initialize();
    static void CheckInterstitialTimer(float deltaTime);

    static bool IsAvailableForAllInterstitial();
    static bool IsAvailableForLevelEndInterstitial(int interstitialFirstLevel);
    /// Works out the seconds between two level-end interstitials, which shrink as the player advances.
    static void SetInterstitialTimerThreshold(int interstitialFirstLevel);
    /// As last worked out.
    static float InterstitialTimerThreshold();

    static void ResetLevelEndInterstitialTimer();
    static void ResetAllInterstitialTimer();
    /// Resets both, if the remote configuration says so.
    static void ResetInterstitialTimerAfterRewardedVideoWatched();
};

} // namespace lanternook
