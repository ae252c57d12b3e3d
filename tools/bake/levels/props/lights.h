#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// A paper lantern hung from (x, y).
void DrawPaperLantern(ScenePen& pen, double x, double y, Colour colour, double scale = 1);
/// A shaded lamp hung from a ceiling at (x, y).
void DrawPendant(ScenePen& pen, double x, double y, double drop = 32);

enum class Garland { Pennants, Lanterns, Bulbs, Washing };

/// A string that sags between two points, with things hung along it.
void DrawGarland(ScenePen& pen, Point from, Point to, double sag, Garland garland);

extern const Prop Lantern, Candle, TableLamp, FloorLamp, StreetLamp;

} // namespace bake::levels
