/*
 * Shares the camp's five pieces and six props with scene code.
 */
#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

extern const Piece RidgeTent, Caravan, PicnicTable, PicnicRug, FirePit;
extern const Prop Hammock, FallenLog, Rucksack, Guitar, Deer, Lookout;

} // namespace bake::levels
