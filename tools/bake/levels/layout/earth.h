#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// The ground cut open, from `top` to the foot of the page: turf, soil and stones.
void DrawEarth(ScenePen& pen, double top);
/// Fills a part of the cut-open ground with burrows, roots and buried things.
void DrawBurrows(ScenePen& pen, const Box& area);

} // namespace bake::levels
