#pragma once

namespace lanternook {

/// The timed state in which wrong moves cost no life. It runs on the wall clock, so also while the game is closed.
class UnlimitedLifeManager {
public:
    /// Extends a running period, or starts one now.
    static void SetUnlimitedLifeDuration(int minutes);
    static void ResetUnlimitedLifeDuration();

    /// Whether a period is running. Never while the life rules are switched off.
    static bool IsActive();
    /// In seconds; negative once the period is over, and 0 when there never was one.
    static int GetRemainingTime();
    /// A new player's first levels cost no lives either.
    static bool IsInUnlimitedLifeLevelRange();
    /// For either reason. This is what the life rules ask.
    static bool HasUnlimitedLives();
    static bool IsUnlimitedLifeTutorialAvailable();
};

} // namespace lanternook
