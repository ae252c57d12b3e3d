#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

// Things that are built in or plumbed in. The tall ones reach a ceiling 322 above the floor.
extern const Prop Fireplace, Campfire, Stove, Counter, Fridge, Bath, Basin, Washer, Boiler, Stairs;

} // namespace bake::levels
