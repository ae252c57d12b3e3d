#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lanternook {

/// The sum, or the nearest int to it: for counts that come from outside, where two large ones must not wrap around.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Unclamped, so that overshooting eases work, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// How far `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A point, a size or a scale. The game is flat, so there is no third axis: depth is draw order.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float b) { return {a.x * b, a.y * b}; }
    friend constexpr Vec2 operator/(Vec2 a, float b) { return {a.x / b, a.y / b}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// An upright rectangle, y up. Its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// The point at a fraction of each side: (0, 0) is the bottom left corner.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr Vec2 Clamp(Vec2 point) const { return Min(Max(point, min), max); }
    constexpr bool Contains(Vec2 point) const { return Clamp(point) == point; }
    constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    /// Has a negative side when the two do not meet.
    constexpr Rect Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A distance from each edge of a rectangle, inwards.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Takes points from one space to another: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// A space scaled to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const;

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
    }
};

} // namespace lanternook
