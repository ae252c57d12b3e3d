#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lanternook {

/// Shows everything that is under no canvas. It stands at the world's origin and never moves; the picture does.
class Camera {
public:
    /// Half the height of the viewport, in world units.
    static constexpr float Size = 10;

    static Camera& Main();

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    /// What the viewport shows of the world.
    Rect View() const;
    Affine ToScreen() const;
    // Both work outside the viewport too.
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }

    /// Two corners, as fractions of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    Color backgroundColor = Color::Hex(0x3a2b3f);
};

} // namespace lanternook
