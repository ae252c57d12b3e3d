/*
 * Paints the ground that scenes stand on, which is a page of mottled grass and the paths worn
 * across it, and works out places on a slanted ring. All of it is in page coordinates, not ground
 * ones.
 */
#include "bake/levels/oblique/paths.h"

#include "bake/levels/props/plants.h"

namespace bake::levels {

void DrawPaths(ScenePen& pen, const std::vector<std::vector<Point>>& routes, double halfWidth, Colour colour) {
    // All the dark edges go down before any of the surface. Done route by route, the edge of one
    // path would cut across another where they cross.
    for (const std::vector<Point>& route : routes) {
        pen.Rod(Polyline(Spline(route)), Shade(colour, 0.12), 2 * halfWidth + 9, 0);
    }
    for (const std::vector<Point>& route : routes) {
        pen.Rod(Polyline(Spline(route)), colour, 2 * halfWidth, 0);
    }
    for (const std::vector<Point>& route : routes) {
        for (const Point step : Spline(route)) {
            pen.Ellipse(step.x + pen.Between(-0.7, 0.7) * halfWidth, step.y + pen.Between(-0.7, 0.7) * halfWidth,
                        pen.Between(6, 13), pen.Between(4, 7), pen.Pick({Shade(colour, 0.1), Tint(colour)}), 0);
        }
    }
}

void DrawMeadow(ScenePen& pen) {
    const Colour grass = pen.setting.Grass();
    pen.Fill(Oblong(Page), grass);
    for (int patch = 0; patch < 60; ++patch) {
        pen.Fill(pen.Puff(pen.Between(0, PageWidth), pen.Between(0, PageHeight), pen.Between(90, 170),
                          pen.Between(40, 80), 9, 1.1),
                 pen.Pick({Tint(grass, 0.16), Shade(grass, 0.04)}));
    }
    DrawGrass(pen, Page);
}

// A `count` of 4, `index` of 1 and `radius` of 100 give a place 55 below the centre, since heights
// are flattened to 0.55. A fractional `index` falls between two places, and `count` must not be 0.
Point OnRing(Point centre, double radius, double index, int count) {
    const double angle = 2 * Pi * index / count;
    return centre + Point{std::cos(angle), std::sin(angle) * 0.55} * radius;
}

} // namespace bake::levels
