#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// Presents the daily level beyond the shared HUD: its opening, its timer, its fails and its end.
class DailyGameUIModule final : public HudModule {
public:
    using HudModule::HudModule;

    void Initialize() override;
};

} // namespace lanternook
