/*
 * Shares the fair's rides, as pieces, and its smaller props between sources.
 */
#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

extern const Piece FerrisWheel, Carousel, BigTop, HelterSkelter, Rink, Teacups, Maypole;

extern const Prop SwanBoat, Sledge, Booth, Balloons, SweetCart;

} // namespace bake::levels
