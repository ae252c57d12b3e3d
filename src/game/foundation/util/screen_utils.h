#pragma once

#include "engine/core/math.h"

namespace lanternook {

struct TouchUtils {
    /// How far a finger may stray and still have tapped.
    static float GetDragSlopPixels();
    static bool IsDragRelease(Vec2 pressScreenPos, Vec2 releaseScreenPos);
    static bool IsTouchOverUIElement();
    /// Either of the first two fingers.
    static bool IsTouchOverUIElementForPinchZoom();
};

struct NotchUtils {
    static bool IsNotchAvailable();
};

/// The remote limits of zooming the picture, as scales.
struct LevelBackgroundUtils {
    static float GetMinZoomRatio();
    static float GetMaxZoomRatio();
};

} // namespace lanternook
