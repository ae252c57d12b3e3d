#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

// The ground seen from above at a slant. Its u axis runs down to the right, its v axis down to the left, and z is up.
// A Point on the ground holds u in x and v in y.

inline constexpr Transform GroundPlane{{0.894, 0.447}, {-0.894, 0.447}};

constexpr Point Iso(double u, double v, double z = 0) {
    return GroundPlane({u, v}) - Point{0, z};
}

/// The ground under a place on the page.
constexpr Point GroundAt(Point onPage) {
    const double sum = onPage.y / GroundPlane.xAxis.y;
    const double difference = onPage.x / GroundPlane.xAxis.x;
    return {(sum + difference) / 2, (sum - difference) / 2};
}

/// Frames for drawing flat on the ground, on a wall that runs along u, and on one that runs back along v.
constexpr Transform OnGround(double u = 0, double v = 0, double z = 0) {
    return {GroundPlane.xAxis, GroundPlane.yAxis, Iso(u, v, z)};
}
constexpr Transform OnFront(double u, double v, double z = 0) {
    return {GroundPlane.xAxis, {0, 1}, Iso(u, v, z)};
}
constexpr Transform OnSide(double u, double v, double z = 0) {
    return {GroundPlane.yAxis * -1, {0, 1}, Iso(u, v, z)};
}

/// The colours of a front and a side wall. Whichever faces right on the page is in shade, mirrored or not.
Colour FrontColour(const Pen& pen, Colour colour);
Colour SideColour(const Pen& pen, Colour colour);

/// A box over the footprint `base`, between two heights.
void DrawBlock(Pen& pen, const Box& base, double bottom, double top, Colour walls, Colour lid);
void DrawPost(Pen& pen, double u, double v, double bottom, double top, Colour colour = Wood, double thickness = 5);
/// The silhouette of a flat outline on the page as it is drawn out along `run`.
std::vector<Outline> Extruded(const Outline& section, Point run);
/// An upright cylinder on the origin.
void DrawDrum(Pen& pen, double radius, double height, Colour walls, Colour lid);
/// A striped canopy over `base` that slopes down towards the front.
void DrawCanopy(Pen& pen, const Box& base, double backHeight, double frontHeight, Colour colour);
/// Water of any shape on the page, lying `depth` below a bank of the given colour.
void DrawSunkenWater(ScenePen& pen, const std::vector<Outline>& pools, double depth, Colour bank);

} // namespace bake::levels
