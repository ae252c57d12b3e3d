#pragma once

namespace lanternook {

struct SessionManager {
    /// Whether this is the day's first run. Settled, and the day stored, when it is first asked.
    static bool isDayFirstSession();
};

/// What is still to happen for the first time since the loading scene. Whoever acts on a flag clears it.
struct Launch {
    static Launch& Get();

    /// The home screen may go straight into the level.
    bool isGameStartFresh = true;
    /// No level has been started yet.
    bool isGameStartFreshForAd = true;
    /// A sign-in or a redeemed code has replaced the player's progress, and reloads the scene to show it.
    bool isProgressReplaced = false;
};

} // namespace lanternook
