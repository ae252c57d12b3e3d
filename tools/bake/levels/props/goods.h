#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// Two rows of round fruit, centred on the origin, the lower at `y`.
void DrawHeap(ScenePen& pen, double halfWidth, double y);

void DrawWheel(Pen& pen, double x, double y, double radius, Colour rim);
/// A parasol whose pole stands on the origin.
void DrawParasol(Pen& pen, Colour cloth);

extern const Prop Barrel, Crate, CargoBox, Sack, Trunk, Suitcase, Luggage, Parcel, Logs, Basket, Carton, Bucket,
    Bicycle, ParkBench, Snowman, OpenFloor;

} // namespace bake::levels
