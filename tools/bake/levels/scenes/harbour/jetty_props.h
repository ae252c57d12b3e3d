/*
 * Shares the jetty's props with the harbour scene.
 */
#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

extern const Prop Crane, NetRack, FishStall, NetLoft;

} // namespace bake::levels
