/*
 * Shares the beach's two pieces and nine props with code that lays out scenes.
 */
#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

extern const Piece BeachHut, SunbathingSpot;
extern const Prop Deckchair, Sandcastle, Palm, LifeguardChair, Surfboards, BeachBall, Windbreak, SwimRing, DuneGrass;

} // namespace bake::levels
