#pragma once

#include "bake/draw/colour.h"
#include "bake/draw/outline.h"

#include <memory>
#include <span>
#include <vector>

namespace bake {

/// An outline that marks are confined to, itself confined to `outer`.
struct ClipRegion {
    Outline outline;
    Box bounds;
    std::shared_ptr<const ClipRegion> outer;
};

/// One filled and outlined path, in the drawing's own coordinates.
struct Mark {
    Outline path;
    Colour fill;
    Colour line;
    double lineWidth = 0;
    std::shared_ptr<const ClipRegion> clip;
    Box bounds;
};

/// Marks from back to front. A drawing is kept as a list, not as pixels, so that any stretch of it can be painted
/// alone and at any size.
using Drawing = std::vector<Mark>;

inline Box BoundsOf(std::span<const Mark> marks) {
    Box bounds;
    for (const Mark& mark : marks) {
        bounds.Include(mark.bounds);
    }
    return bounds;
}

} // namespace bake
