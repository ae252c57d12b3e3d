#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

/// A gabled house. Given `wares`, its ground floor is a shop that shows them.
Piece Cottage(double halfU, double halfV, int storeys, const Props& wares = {});
/// A one-storey house of logs.
Piece LogCabin();

extern const Piece Stall, Windmill, ClockTower, Well, Fountain;

} // namespace bake::levels
