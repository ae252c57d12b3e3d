#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// Covers a surface edge to edge with things no taller than `headroom`, and offers places behind and among them.
void Shelve(ScenePen& pen, double left, double right, double y, const Props& stock, double headroom = 99);

struct Placed {
    Prop prop;
    double x;
};

/// Takes props from `wanted`, in order, for as long as they fit between two ends, and spreads them out shuffled.
std::vector<Placed> Pack(ScenePen& pen, double left, double right, const Props& wanted, double gap = 4);

/// Stands props dealt from `stock` along the ground, as many as fit.
void LineUp(ScenePen& pen, double left, double right, double y, const Props& stock, double gap = 14, double scale = 1);

/// Cuts a length into `count` uneven pieces, and gives the `count` + 1 places where they begin and end.
std::vector<double> Divide(Dice& dice, double from, double to, int count, double unevenness = 0.2);

} // namespace bake::levels
