#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// The sea cut open from `surface` to the foot of the page, with all that swims in it and lies under it.
void DrawSeabed(ScenePen& pen, double surface);

} // namespace bake::levels
