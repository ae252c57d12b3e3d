#pragma once

#include "bake/draw/geometry.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

namespace bake {

/// An outline of straight and cubic pieces. A string in SVG's path notation converts to one.
class Outline {
public:
    enum class Verb { Move, Line, Curve, Close };

    struct Step {
        Verb verb;
        Point to;
        Point firstControl;
        Point secondControl;
    };

    Outline() = default;
    /// Throws std::invalid_argument when the notation is malformed.
    Outline(const char* notation);

    Outline& MoveTo(Point to);
    Outline& LineTo(Point to);
    Outline& CurveTo(Point firstControl, Point secondControl, Point to);
    Outline& BendTo(Point control, Point to);
    /// An arc of an upright ellipse, chosen as in SVG.
    Outline& ArcTo(Point radii, bool large, bool clockwise, Point to);
    Outline& Close();
    Outline& operator+=(const Outline& other);

    Outline Transformed(const Transform& transform) const;
    /// The same single outline running clockwise, so that several added together fill as their union.
    Outline Clockwise() const;
    /// Holds the whole outline; where it curves, a little more.
    Box Bounds() const;

    Point End() const { return _steps.empty() ? Point{} : _steps.back().to; }
    const std::vector<Step>& Steps() const { return _steps; }

private:
    std::vector<Step> _steps;
    Point _start;
};

/// SVG path notation with values filled in: `Svg("M0,0V{}", -height)`.
template <typename... Values>
Outline Svg(std::string_view notation, const Values&... values) {
    return Outline(fmt::vformat(notation, fmt::make_format_args(values...)).c_str());
}

} // namespace bake
