#pragma once

#include "bake/draw/dice.h"
#include "bake/levels/hiding/cover.h"

namespace bake::levels {

/// An ornament in the shape of a cat, where a sitting cat would be. It has a plinth or a seam, and no living face.
Drawing DrawDecoy(const Placement& placement, Dice& dice);

} // namespace bake::levels
