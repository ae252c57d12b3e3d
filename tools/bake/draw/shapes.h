#pragma once

#include "bake/draw/outline.h"

#include <vector>

namespace bake {

Outline Oval(double x, double y, double radiusX, double radiusY);
Outline Oblong(double x, double y, double width, double height, double cornerRadius = 0);
Outline Oblong(const Box& box, double cornerRadius = 0);
Outline Polyline(const std::vector<Point>& points);
Outline Polygon(const std::vector<Point>& points);
Outline Star(double x, double y, double radius, int points = 5, double waist = 0.5);
Outline Heart(double x, double y, double radius);

/// A ring of `lobes` even bulges: a flower, a rosette, a pompom.
Outline Rosette(double x, double y, double radius, int lobes);

/// Continues `path` in a straight run to `to` as a row of `count` scallops, each `depth` deep. They hang below a run
/// that goes left.
Outline Scalloped(Outline path, Point to, int count, double depth);

/// Closely spaced points on a smooth curve through `knots`.
std::vector<Point> Spline(const std::vector<Point>& knots);

/// A round-ended limb along a smooth curve through `knots`, tapering from one radius to the other.
Outline Tube(const std::vector<Point>& knots, double startRadius, double endRadius);

/// Several single outlines as one, for filling or clipping.
Outline Union(const std::vector<Outline>& outlines);

} // namespace bake
