#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// A pair of tapered legs, `reach` either side of the origin.
void DrawLegs(Pen& pen, double reach, double height, Colour colour = Bark);
/// A drawer or a cupboard door. `knob` is a share of its width and height.
void DrawPanel(Pen& pen, double x, double y, double width, double height, Colour colour, Point knob = {0.5, 0.5});

extern const Prop Sofa, Armchair, Bookcase, Dresser, Hutch, Bed, Wardrobe, Piano, Desk, Easel, TallClock, PottingBench,
    TeaTable, Pouf, Stool, RockingHorse, PlayTent, Telescope;

} // namespace bake::levels
