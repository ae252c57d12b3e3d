#pragma once

#include "game/level_ui/hud/hud_part.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

/// Introduces each new level to the HUD, and dresses the HUD for its kind: normal, hard or plain.
class HudLook final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;

private:
    void OnLevelCreated(const LevelCreatedEventParameters& level);
};

} // namespace lanternook
