#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// What a gallery keeps along its walls.
enum class Wing {
    Stacks,   ///< Mostly books, with the odd cabinet, window or portrait.
    Reading,  ///< Window seats between the books, and portraits: a lighter band across the tower.
    Cabinets, ///< Curiosities and card drawers.
};

/// Lines a stretch of wall with bays of shelves, drawers and window seats, parted by pillars.
void DrawBays(ScenePen& pen, const Box& wall, Colour wood, Colour paper, Wing wing);

extern const Prop BookPile, Lectern, BookTrolley, ReadingTable, FloorGlobe;

} // namespace bake::levels
