#pragma once

#include "engine/core/math.h"

namespace lanternook {

/// What fingers do, frame by frame, through the same feed as the window's. Each has ended when it returns.
class Gestures {
public:
    static void Tap(Vec2 point);
    /// Lifts while still moving, so that whatever glides does glide, unless it first rests for a while.
    static void Drag(Vec2 from, Vec2 to, double seconds, double restSeconds = 0);
    /// Two fingers, side by side, whose distance changes by `spread`.
    static void Pinch(Vec2 center, float spread);
};

} // namespace lanternook
