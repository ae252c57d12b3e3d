#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

void DrawLeaf(Pen& pen, Point stalk, double degrees, double length, Colour colour, double breadth = 0.33);
void DrawBloom(Pen& pen, double x, double y, double radius, Colour colour);
/// A trail of `leaves` hanging from (x, y).
void DrawVine(ScenePen& pen, double x, double y, int leaves);
/// A mass of leaves with its light side, and the blossom, fruit or snow of the season.
void DrawFoliage(ScenePen& pen, double x, double y, double radiusX, double radiusY, Colour colour);
/// Blades of grass and specks of flowers, leaves or snow over an area of ground.
void DrawGrass(ScenePen& pen, const Box& area);

extern const Prop Bush, Tree, Birch, Fir, Posy, Fern, Reeds, Mushroom, Toadstools, Boulder, Stump;

} // namespace bake::levels
