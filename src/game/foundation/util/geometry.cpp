/*
 * Plane geometry for points, bounds, pivots and flight paths.
 */
#include "game/foundation/util/geometry.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace lanternook {

Vec2 VectorExtensions::AddRandomOffset(Vec2 point, float offset) {
    // The axes are drawn separately, so the points fill a square, not a circle.
    return point + Vec2{Random::Shared().Float(-offset, offset), Random::Shared().Float(-offset, offset)};
}

std::array<Vec2, 4> BoundExtensions::GetBoundsCornersXY(const Rect& bounds) {
    return {bounds.min, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}, bounds.max};
}

bool BoundExtensions::IsBoundsFullyInsidePlaneXY(const Rect& bounds, const Plane& plane) {
    return std::ranges::all_of(GetBoundsCornersXY(bounds), [&](Vec2 corner) {
        // The corners lie at z = 0, so `normalZ` drops out. A corner exactly on the plane counts
        // as inside.
        return plane.normal.x * corner.x + plane.normal.y * corner.y + plane.distance >= 0;
    });
}

void RectTransformExtensions::SetPivot(Node& rect, Vec2 pivot) {
    // Worked out while the old pivot is still set: on a width of 100, going from 0 to 0.5 shifts
    // the position by 50.
    const Vec2 position = rect.LocalPosition() + rect.Size() * (pivot - rect.Pivot());
    rect.SetPivot(pivot);
    rect.SetLocalPosition(position);
}

std::vector<Vec2> AnimationCurvePointGenerator::GetQuadraticBezierPoints(Vec2 start, Vec2 middle, Vec2 end) {
    constexpr int PointCount = 100;
    std::vector<Vec2> points(PointCount);
    float t = 0;
    for (Vec2& point : points) {
        point = start * ((1 - t) * (1 - t)) + middle * (2 * t * (1 - t)) + end * (t * t);
        // `t` runs from 0 to about 0.99. Halfway, the weights are 0.25, 0.5 and 0.25.
        t += 1.f / PointCount;
    }
    return points;
}

} // namespace lanternook
