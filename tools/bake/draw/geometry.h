#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace bake {

inline constexpr double Pi = std::numbers::pi;

constexpr double Radians(double degrees) {
    return degrees * Pi / 180;
}

/// A place on a drawing: x to the right, y down. Drawings mix whole and real numbers freely, so it takes either.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    template <typename X, typename Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Point(X across, Y down) : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

constexpr Point Lerp(Point from, Point to, double amount) {
    return from + (to - from) * amount;
}

/// An upright rectangle. The default one is empty, and grows to hold whatever is included in it.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static constexpr Box Sized(double x, double y, double width, double height) {
        return {x, y, x + width, y + height};
    }

    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box Grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    constexpr bool Contains(Point p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
    constexpr bool Contains(const Box& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
    constexpr bool Overlaps(const Box& other) const { return !Within(other).IsEmpty(); }

    constexpr Box Within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    constexpr void Include(Point p) { Include(Box{p.x, p.y, p.x, p.y}); }
    constexpr void Include(const Box& other) {
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }
};

/// An affine map, given by where it sends the two unit axes and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin{0, 0};

    /// Scales, mirrors when `facing` is -1, turns clockwise, then moves to `at`.
    static Transform Placing(Point at, double scale = 1, double degrees = 0, int facing = 1) {
        const double cosine = scale * std::cos(Radians(degrees));
        const double sine = scale * std::sin(Radians(degrees));
        return {{cosine * facing, sine * facing}, {-sine, cosine}, at};
    }

    constexpr Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

    /// This map applied after `inner`.
    constexpr Transform operator*(const Transform& inner) const {
        return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
    }

    constexpr double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    double Scale() const { return std::sqrt(std::abs(Determinant())); }
};

} // namespace bake
