#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

// Rolling stock runs along u. Each piece is twice CarHalfLength long.

inline constexpr double CarHalfLength = 160;

Piece Locomotive(Colour livery);
Piece Carriage(Colour livery);
extern const Piece Wagon, Tanker;

} // namespace bake::levels
