#pragma once

#include "game/level_ui/hud/hud_animation.h"

namespace lanternook {

/// Counts 3, 2, 1 on the open countdown panel, then takes the panel away and gives the HUD back to the player.
class CountdownAnimation final : public HudAnimation {
public:
    using HudAnimation::HudAnimation;

    void Animate() override;

private:
    void ShowDigit(int digit) const;
};

using NormalLevelCountdownAnimation = CountdownAnimation;

} // namespace lanternook
