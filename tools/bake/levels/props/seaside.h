#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

// Boats are drawn with their waterline on the origin and a little hull below it.
extern const Prop Dinghy, Sailboat, Trawler, Houseboat, Buoy, Skerry, Whale, Lighthouse, LobsterPot, FishBox, Anchor,
    RopeCoil, Starfish, Scallop;

} // namespace bake::levels
