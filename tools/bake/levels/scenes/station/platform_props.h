/*
 * Declares the station's furniture for the scene that places it.
 */
#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

extern const Piece Shelter, WaterTower;
extern const Prop StationClock, Signal, Timetable, PillarBox, Churn, Trolley, Newsstand;

} // namespace bake::levels
