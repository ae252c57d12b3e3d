#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

// Each is about 1250 long, with its waterline on the origin and its side cut away to show the cabins.
extern const Prop Galleon, Steamer;

} // namespace bake::levels
