/*
 * Builds, bounds and inverts the flat transforms declared in the header.
 */
#include "engine/core/math.h"

namespace lanternook {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.Width();
    const Vec2 up = yAxis * rect.Height();
    // Absolute values add up the reach of both sides: a unit square turned by 45 degrees needs
    // 0.707 + 0.707 = 1.414 each way.
    const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return Rect::Around(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Set after the axes, because Vector uses them to carry the old origin back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace lanternook
