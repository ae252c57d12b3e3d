#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

// All face left.
extern const Prop Bird, Gull, Hen, Duck, Owl, Hedgehog, Snail, Crab, Fish, Butterfly, FlyingBird;

} // namespace bake::levels
