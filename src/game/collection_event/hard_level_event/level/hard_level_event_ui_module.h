#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// Presents an event level beyond the shared HUD: its opening, its timer, its fails and its end.
class HardLevelEventUIModule final : public HudModule {
public:
    using HudModule::HudModule;

    void Initialize() override;
};

} // namespace lanternook
