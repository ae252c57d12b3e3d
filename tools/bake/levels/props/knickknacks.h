#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// A small painting that fills a rectangle.
void DrawPainting(ScenePen& pen, double x, double y, double width, double height);

extern const Prop Books, LeaningBooks, BookStack, Scrolls, Hourglass, MantelClock, Radio, Yarn, Globe, Fishbowl, Towels,
    Blocks, ToyBoat, Drum, ToyTrain, Hatbox, WateringCan, Boots, Brushes, Photo;

} // namespace bake::levels
