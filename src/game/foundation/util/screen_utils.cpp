/*
 * Static answers about the screen, the fingers on it and the remote zoom limits, read afresh on
 * each call.
 */
#include "game/foundation/util/screen_utils.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

float TouchUtils::GetDragSlopPixels() {
    constexpr float SlopInches = 0.12f;
    // A slop of 0 would make a drag of the slightest stray. At 320 dpi it is 38.4 pixels.
    constexpr float SlopOnUnknownScreen = 24;
    return Screen::Dpi() > 0 ? Screen::Dpi() * SlopInches : SlopOnUnknownScreen;
}

bool TouchUtils::IsDragRelease(Vec2 pressScreenPos, Vec2 releaseScreenPos) {
    const float slop = GetDragSlopPixels();
    // Squares spare the root. A stray of exactly the slop still counts as a tap.
    return (releaseScreenPos - pressScreenPos).LengthSquared() > slop * slop;
}

bool TouchUtils::IsTouchOverUIElement() {
    return Input::IsOverInterface(0);
}

bool TouchUtils::IsTouchOverUIElementForPinchZoom() {
    return Input::IsOverInterface(0) || Input::IsOverInterface(1);
}

bool NotchUtils::IsNotchAvailable() {
    return Screen::Height() != Screen::SafeArea().Height();
}

float LevelBackgroundUtils::GetMinZoomRatio() {
    // A percentage: 150 gives 1.5.
    return static_cast<float>(Remote().MinZoom) / 100;
}

float LevelBackgroundUtils::GetMaxZoomRatio() {
    return static_cast<float>(Remote().MaxZoom) / 100;
}

} // namespace lanternook
