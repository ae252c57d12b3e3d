/*
 * Maps the world's origin to the viewport's centre, and View inverts that same mapping.
 */
#include "engine/world/camera.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"

namespace lanternook {

Camera& Camera::Main() {
    return Global<Camera>();
}

Rect Camera::PixelRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

Rect Camera::View() const {
    return ToScreen().Inverse().Bounds(PixelRect());
}

Affine Camera::ToScreen() const {
    const Rect pixels = PixelRect();
    // The height spans 2 * Size = 20 units, so 1000 pixels give 50 a unit.
    const float pixelsPerUnit = pixels.Height() / (2 * Size);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, pixels.Center()};
}

} // namespace lanternook
