#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

class IAnimation;

/// Opens each normal level, with a zoom or with a countdown, and then hands it to the player.
class NormalLevelStart final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;

private:
    void OnLevelCreated();
    void CountDown();
    void OnLevelStartAnimationComplete();

    std::shared_ptr<IAnimation> _levelStartAnimations;
    std::shared_ptr<IAnimation> _levelStartWithTimerAnimation;
};

} // namespace lanternook
