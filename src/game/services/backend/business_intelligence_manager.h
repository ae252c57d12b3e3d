#pragma once

namespace lanternook {

/// Tells analytics and attribution each other's name for this player, and has the campaign passed on.
class FirebaseAdjustBusinessIntelligenceManager {
public:
    static void Initialize();
};

} // namespace lanternook
