#pragma once

#include "bake/draw/canvas.h"
#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// One way for a cat to take a slot, and how much of it would then show.
struct Placement {
    const Slot* slot = nullptr;
    Pose pose = Pose::Sit;
    Transform toPage;
    Box bounds;
    double shown = 0;     ///< The share of the whole cat.
    double faceShown = 0; ///< The share of its eyes or of its ears, whichever is less.
};

/// Draws a cat where it is placed, before anything is put in front of it.
Drawing DrawPlaced(const Placement& placement, const CatLook& look);

/// What stands in front of one slot. Painted once, it then measures any number of placements cheaply.
class Cover {
public:
    Cover(const Drawing& scene, const Slot& slot);

    Placement Measure(Pose pose, const Transform& toPage) const;

private:
    /// How many of the points can be seen.
    double CountClear(const std::vector<Point>& points, const Transform& toPage) const;

    const Slot& _slot;
    Box _window;
    Canvas _clear;
};

} // namespace bake::levels
