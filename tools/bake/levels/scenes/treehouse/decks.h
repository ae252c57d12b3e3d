#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// A deck on a bough that grows from `rootX` and ends at `tipX`.
void DrawDeck(ScenePen& pen, double rootX, double tipX, double y, Colour bark);
void DrawRopeBridge(ScenePen& pen, double left, double right, double y);

extern const Prop Birdhouse;

} // namespace bake::levels
