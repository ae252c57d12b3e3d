#pragma once

#include "engine/world/sprite_renderer.h"

namespace lanternook {

/// A look around the picture: to its nearest edge, once round the border, and out to nearly the whole view.
struct ScanTour {
    struct Settings {
        float backgroundScanSpeed = 0.7f;
    };
    static Settings& Tuning();

    static Sequence Play(SpriteRenderer& picture);
};

} // namespace lanternook
