#pragma once

namespace lanternook {

/// Stands between the game and the social network's measurement.
class FacebookManager {
public:
    /// Starts the service if need be, and then tells it that the game has been opened.
    static void Initialize();
};

} // namespace lanternook
