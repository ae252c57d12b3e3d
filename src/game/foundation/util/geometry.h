#pragma once

#include "engine/core/math.h"

#include <array>
#include <vector>

namespace lanternook {

class Node;

struct NumberExtensions {
    static bool Equals(float a, float b) { return a == b; }
};

struct VectorExtensions {
    static Vec2 ClampToXYBoundaries(Vec2 point, const Rect& rect) { return rect.Clamp(point); }
    static Vec2 Clamp(Vec2 point, float min, float max) { return Rect{{min, min}, {max, max}}.Clamp(point); }
    /// Moves it by up to `offset` either way along each axis.
    static Vec2 AddRandomOffset(Vec2 point, float offset);
};

/// One face of a camera's view. The front and the back have their normal out of the picture.
struct Plane {
    Vec2 normal;
    float normalZ = 0;
    float distance = 0;
};

struct BoundExtensions {
    /// Bottom left, top left, bottom right, top right.
    static std::array<Vec2, 4> GetBoundsCornersXY(const Rect& bounds);
    /// Whether no corner lies behind the plane.
    static bool IsBoundsFullyInsidePlaneXY(const Rect& bounds, const Plane& plane);
    /// Whether the plane stands upright on the picture.
    static bool IsPlaneRelevantForXY(const Plane& plane) { return std::abs(plane.normalZ) < 1e-5f; }
};

struct RectTransformExtensions {
    /// Moves the pivot and leaves the rectangle where it is.
    static void SetPivot(Node& rect, Vec2 pivot);
};

struct AnimationCurvePointGenerator {
    /// A flight path of a hundred points. It stops one step short of `end`.
    static std::vector<Vec2> GetQuadraticBezierPoints(Vec2 start, Vec2 middle, Vec2 end);
};

} // namespace lanternook
