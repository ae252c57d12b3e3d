#pragma once

#include "bake/common/image.h"
#include "bake/common/stamp.h"
#include "bake/sprites/art_library.h"

namespace bake {

/// The drawing at its own width and height.
Image Render(const Drawing& drawing);

/// `stamp` with everything added that decides what `Render` gives for this drawing.
Stamp WithDrawing(Stamp stamp, const Drawing& drawing);

} // namespace bake
