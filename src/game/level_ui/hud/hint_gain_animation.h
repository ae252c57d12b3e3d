#pragma once

#include "engine/tween/tween.h"
#include "game/level_ui/hud/hud_animation.h"
#include "game/levels/events/hint_events.h"

namespace lanternook {

/// The offer's gift, or its streak's fire, glides up to the hint button and bursts into hints that hop in one by one.
class InGameRewardedHintGainAnimation final : public HudAnimation {
public:
    InGameRewardedHintGainAnimation(Ref<GameUIMonoProperties> ui, InGameRewardedAnimationEventParameters gain)
        : HudAnimation(std::move(ui)), _gain(std::move(gain)) {}

    void Prepare() override;
    void Animate() override;

private:
    Node& MakeGift() const;
    void AddHint(Sequence& sequence, int index);
    void Finish();

    InGameRewardedAnimationEventParameters _gain;
    Ref<Node> _gift;
};

} // namespace lanternook
