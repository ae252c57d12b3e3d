#pragma once

#include "engine/tween/tween.h"
#include "game/level_ui/hud/hud_animation.h"

namespace lanternook {

/// `Prepare` offers the extra time on the countdown panel; `Animate`, at the player's tap, flies it into the timer.
class TimeIncreaseAnimation final : public HudAnimation {
public:
    TimeIncreaseAnimation(Ref<GameUIMonoProperties> ui, float backgroundAlpha)
        : HudAnimation(std::move(ui)), _backgroundAlpha(backgroundAlpha) {}

    void Prepare() override;
    void Animate() override;

private:
    void Land() const;

    float _backgroundAlpha;
    TweenHandle _prepareSequence;
};

using NormalGameTimeIncreaseAnimation = TimeIncreaseAnimation;

} // namespace lanternook
