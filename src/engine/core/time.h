#pragma once

#include <cstdint>

namespace lanternook {

enum class Clock {
    Scaled,   ///< Game time: follows the time scale.
    Unscaled, ///< Ignores the time scale, but stands still while the game is frozen.
    Real,     ///< Always runs. For what is on screen while the game is frozen.
};

/// The frame's time, in seconds. Dates and the time of day are `WallClock`'s.
class Time {
public:
    static float Delta(Clock clock = Clock::Scaled);
    /// The sum of all deltas so far.
    static double Elapsed(Clock clock = Clock::Scaled);
    static std::int64_t Frame();

    static float GetScale();
    /// From 0 to 2; takes effect with the next frame.
    static void SetScale(float scale);

    /// Frozen is how a phone leaves a game under a full-screen ad: only the real clock runs.
    static bool IsFrozen();
    static void SetFrozen(bool frozen);

    /// Begins a frame. A hitch counts for a third of a second at most.
    static void Advance(float seconds);
};

} // namespace lanternook
