#pragma once

#include "game/level_ui/opening/opening_animation.h"

namespace lanternook {

/// The section's cat takes its leave, the start panel fades, and the picture zooms in.
class LevelStartAnimations final : public OpeningAnimation {
public:
    using OpeningAnimation::OpeningAnimation;

    void Prepare() override;
    void Animate() override;
};

/// The start panel gives way to the countdown panel, and the picture stays zoomed out behind it.
class LevelStartWithTimerAnimation final : public OpeningAnimation {
public:
    using OpeningAnimation::OpeningAnimation;

    void Prepare() override;
    void Animate() override;
};

} // namespace lanternook
