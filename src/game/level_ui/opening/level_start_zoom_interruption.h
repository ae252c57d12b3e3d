#pragma once

namespace lanternook {

/// Lets the player's own zoom take the picture over from a level's opening, which keeps its timing all the same.
struct LevelStartZoomInterruption {
    static bool IsInterrupted();
    static void Interrupt();
    static void Reset();
};

} // namespace lanternook
