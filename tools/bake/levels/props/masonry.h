#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// Tone-on-tone bricks here and there on a wall. `density` is the share of it that they cover.
void DrawBricks(ScenePen& pen, const Box& wall, Colour colour, double density = 0.25);
/// A wall of upright boards.
void DrawBoards(ScenePen& pen, const Box& wall, Colour colour, double boardWidth = 34);
/// A roof of rounded tiles, under snow in winter.
void DrawShingles(ScenePen& pen, const Outline& roof, Colour colour);
/// A balustrade standing on `y`.
void DrawRailing(ScenePen& pen, double left, double right, double y, Colour colour, double height = 58);
void DrawLadder(ScenePen& pen, Point foot, Point top, Colour colour = Wood);
/// A striped awning with a scalloped hem, seen from the front.
void DrawAwning(ScenePen& pen, const Box& area, Colour colour);
/// A shuttered window seen from outside, with its sill at (x, y). An open one may have a cat in it.
void DrawHouseWindow(ScenePen& pen, double x, double y, Colour shutters);
void DrawDoor(ScenePen& pen, double x, double y, Colour paint);
void DrawClockFace(ScenePen& pen, double x, double y, double radius, Colour rim);

extern const Prop Chimney, WeatherVane, Flag;

} // namespace bake::levels
