#pragma once

namespace lanternook {

/// Answers the game's events with music and sounds.
struct AudioManagerEventListener {
    static void Initialize();
};

/// Answers finds, misses and wins with a vibration.
struct HapticManagerEventListener {
    static void Initialize();
};

} // namespace lanternook
