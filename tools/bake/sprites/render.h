#pragma once

#include "bake/common/image.h"
#include "bake/common/stamp.h"
#include "bake/sprites/art_library.h"

namespace bake {

/// The drawing at its own width and height.
Image Render(const Artwork& artwork);

/// `stamp` with everything added that decides what `Render` gives for this drawing.
Stamp WithArtwork(Stamp stamp, const Artwork& artwork);

} // namespace bake
