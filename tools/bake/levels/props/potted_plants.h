#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

void DrawPot(ScenePen& pen, double width, double height);
/// A basket of trailing leaves hung from (x, y).
void DrawHangingBasket(ScenePen& pen, double x, double y);

extern const Prop PottedPlant, Cactus, Bouquet, Tulip, Tulips, Sunflower, BigPlant, PottedTree, Planter;

} // namespace bake::levels
