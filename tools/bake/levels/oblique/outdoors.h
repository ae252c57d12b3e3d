#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

extern const Piece Bench, CafeTable, Fence, Hedge, VegetableBed, Handcart, WashingLine, Pond, Rowboat;

/// A humped bridge that runs along v, over water 220 wide.
Piece Bridge(Colour stone);

extern const Prop Beehive, Haystack, LilyPad, Signpost;

} // namespace bake::levels
