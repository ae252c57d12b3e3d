/*
 * Builds outlines to fill, stroke or clip with, on a page where y grows downwards. The shapes made
 * with arcs run clockwise on screen, so their true sweep flag makes the arcs bulge outwards.
 * Spline turns a few knots into dense points, and Tube thickens those into a limb with Polyline as
 * its first side. Calls share no state but two constant paths, which are built once and then
 * placed by a transform.
 */
#include "bake/draw/shapes.h"

namespace bake {

Outline Oval(double x, double y, double radiusX, double radiusY) {
    static const Outline circle = "M-1,0A1,1 0 0 1 1,0A1,1 0 0 1 -1,0Z";
    return circle.Transformed({{radiusX, 0}, {0, radiusY}, {x, y}});
}

Outline Oblong(double x, double y, double width, double height, double cornerRadius) {
    const double right = x + width;
    const double bottom = y + height;
    // Corners may take up to half of the shorter side: an 80 by 20 box asked for 15 gets 10, which
    // makes its ends round.
    const double radius = std::min({cornerRadius, width / 2, height / 2});
    if (radius <= 0) {
        return Polygon({{x, y}, {right, y}, {right, bottom}, {x, bottom}});
    }
    const Point radii{radius, radius};
    Outline path;
    path.MoveTo({right - radius, y}).ArcTo(radii, false, true, {right, y + radius});
    path.LineTo({right, bottom - radius}).ArcTo(radii, false, true, {right - radius, bottom});
    path.LineTo({x + radius, bottom}).ArcTo(radii, false, true, {x, bottom - radius});
    path.LineTo({x, y + radius}).ArcTo(radii, false, true, {x + radius, y});
    return path.Close();
}

Outline Oblong(const Box& box, double cornerRadius) {
    return Oblong(box.left, box.top, box.Width(), box.Height(), cornerRadius);
}

Outline Polyline(const std::vector<Point>& points) {
    Outline path;
    for (const Point point : points) {
        path.LineTo(point);
    }
    return path;
}

Outline Polygon(const std::vector<Point>& points) {
    return Polyline(points).Close();
}

Outline Star(double x, double y, double radius, int points, double waist) {
    Outline path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Even corners are tips and odd ones notches. Five points put ten corners 36 degrees
        // apart, the first straight up.
        const double reach = corner % 2 == 0 ? radius : radius * waist;
        const double angle = corner * Pi / points;
        path.LineTo({x + reach * std::sin(angle), y - reach * std::cos(angle)});
    }
    return path.Close();
}

Outline Heart(double x, double y, double radius) {
    static const Outline heart = "M0,9C-16,-1 -8,-14 0,-5C8,-14 16,-1 0,9Z";
    return heart.Transformed(Transform::Placing({x, y}, radius / 9));
}

Outline Rosette(double x, double y, double radius, int lobes) {
    // Half the gap between neighbouring lobe ends is radius * sin(Pi / lobes). The extra 4% keeps
    // each arc just under a semicircle: radius 9 with 6 lobes has half gaps of 4.5 and arcs of
    // 4.68.
    const double lobeRadius = 1.04 * radius * std::sin(Pi / lobes);
    Outline path;
    path.MoveTo({x, y + radius});
    for (int lobe = 1; lobe <= lobes; ++lobe) {
        const double angle = 2 * Pi * lobe / lobes;
        path.ArcTo({lobeRadius, lobeRadius}, false, true, {x - radius * std::sin(angle), y + radius * std::cos(angle)});
    }
    return path.Close();
}

Outline Scalloped(Outline path, Point to, int count, double depth) {
    const Point step = (to - path.End()) * (1.0 / count);
    // A cubic whose two handles are offset alike peaks at 3/4 of that offset, hence 4/3: depth 6
    // needs handles 8 away. A zero-length run has no direction to bulge from, so `to` must differ
    // from the path's end.
    const Point bulge = Point{step.y, -step.x} * (depth * 4 / 3 / Distance({}, step));
    for (int scallop = 0; scallop < count; ++scallop) {
        const Point from = path.End();
        path.CurveTo(from + bulge, from + step + bulge, from + step);
    }
    return path;
}

std::vector<Point> Spline(const std::vector<Point>& knots) {
    constexpr int StepsPerSpan = 14;
    std::vector<Point> points;
    for (std::size_t span = 0; span + 1 < knots.size(); ++span) {
        // The end knots stand in for their missing neighbours. At least one knot is required.
        const Point before = knots[span == 0 ? 0 : span - 1];
        const Point from = knots[span];
        const Point to = knots[span + 1];
        const Point after = knots[std::min(span + 2, knots.size() - 1)];
        for (int step = 0; step < StepsPerSpan; ++step) {
            const double t = static_cast<double>(step) / StepsPerSpan;
            const Point bend = (before * 2 - from * 5 + to * 4 - after) + (from * 3 - before - to * 3 + after) * t;
            points.push_back(from + (to - before + bend * t) * (t / 2));
        }
    }
    // Spans stop at t = 13/14, so the last knot is added here: 3 knots give 29 points.
    points.push_back(knots.back());
    return points;
}

Outline Tube(const std::vector<Point>& knots, double startRadius, double endRadius) {
    const std::vector<Point> spine = Spline(knots);
    const std::size_t last = spine.size() - 1;
    std::vector<Point> left;
    std::vector<Point> right;
    for (std::size_t index = 0; index <= last; ++index) {
        // Looking two points either way, clamped at the ends, smooths the direction. Knots must
        // not all coincide, or it has no length.
        const Point along = spine[std::min(index + 2, last)] - spine[index < 2 ? 0 : index - 2];
        const double radius = std::lerp(startRadius, endRadius, static_cast<double>(index) / last);
        const Point across = Point{along.y, -along.x} * (radius / Distance({}, along));
        left.push_back(spine[index] + across);
        right.push_back(spine[index] - across);
    }
    Outline path = Polyline(left);
    path.ArcTo({endRadius, endRadius}, false, true, right.back());
    // The end cap has already arrived at the last right-hand point, so the way back starts one
    // before it.
    for (auto point = right.rbegin() + 1; point != right.rend(); ++point) {
        path.LineTo(*point);
    }
    return path.ArcTo({startRadius, startRadius}, false, true, left.front()).Close();
}

Outline Union(const std::vector<Outline>& outlines) {
    Outline whole;
    for (const Outline& outline : outlines) {
        // With one shared direction, overlaps add up under a nonzero fill instead of cancelling
        // into holes.
        whole += outline.Clockwise();
    }
    return whole;
}

} // namespace bake
