#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// Fills a pane with the view out of it.
void DrawView(ScenePen& pen, const Outline& pane);

// Each is drawn up from its lowest point.
extern const Prop Window, RoundWindow, Shelf, ShortShelf, WidePicture, SmallPicture, WallClock, Cameo, Chart, PanRack,
    DriedHerbs, CoatHooks, LifeRing;

} // namespace bake::levels
