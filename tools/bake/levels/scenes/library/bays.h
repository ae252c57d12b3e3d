#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// Lines a stretch of wall with bays of shelves, drawers and window seats, parted by pillars.
void DrawBays(ScenePen& pen, const Box& wall, Colour wood, Colour paper);

extern const Prop BookPile, Lectern, BookTrolley, ReadingTable, FloorGlobe;

} // namespace bake::levels
