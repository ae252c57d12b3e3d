#pragma once

#include "bake/cats/cat.h"

namespace bake {

enum class Pattern { Plain, Tabby, Patches, Bicolour, Points, Spots };

/// The colours of a coat and how they are laid out.
struct Fur {
    Colour base;
    Pattern pattern = Pattern::Plain;
    Colour marking;
    Colour secondMarking;
    Colour iris;
};

const Fur& FurOf(Coat coat);

/// Whether ink would be lost on this colour.
bool IsDark(Colour colour);

/// One tabby stripe, hanging from `root` and turned clockwise by `degrees`.
void DrawStripe(Pen& pen, Point root, double degrees, Colour colour, double length = 19, double halfWidth = 4.2);

} // namespace bake
