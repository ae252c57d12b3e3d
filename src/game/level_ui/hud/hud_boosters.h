#pragma once

#include "game/home/rocket/rocket_events.h"
#include "game/level_ui/hud/hud_part.h"
#include "game/levels/events/hint_events.h"

namespace lanternook {

/// Moves the hint, offer and rocket buttons as their controllers ask.
class HudBoosters final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;

private:
    void FollowHints();
    void FollowOffer();
    void OnInGameRewardedAppeared(const InGameRewardedAppearEventParameter& offer);
    void OnRocketHolderStatusChange(const RocketHolderStatusEventParameter& status);
    void OnRocketUsed(const RocketUsedEventParameters& rocket);
    void ShowRockets(float iconAlpha);
};

} // namespace lanternook
