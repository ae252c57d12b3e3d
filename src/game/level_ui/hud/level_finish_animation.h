#pragma once

#include "game/level_ui/hud/hud_animation.h"

namespace lanternook {

/// Unrolls the ribbon over a level that has been won, with confetti, and rolls it up again.
class LevelFinishAnimation final : public HudAnimation {
public:
    using HudAnimation::HudAnimation;

    void Prepare() override;
    void Animate() override;
};

/// Locks the level's buttons before its screen is left, and completes with the next tween step.
class LevelEndAnimation final : public HudAnimation {
public:
    using HudAnimation::HudAnimation;

    void Prepare() override { _ui->SetInGameButtonsInteractable(false); }
    void Animate() override;
};

} // namespace lanternook
