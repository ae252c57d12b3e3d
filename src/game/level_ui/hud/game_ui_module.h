#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

class ThemeManager;

/// The heads-up display that every kind of game shares. The kind's own interface module runs beside it.
class GameUIModule final : public HudModule {
public:
    using HudModule::HudModule;

    void Initialize() override;
    void Destruct() override;

private:
    std::shared_ptr<ThemeManager> _themeManager;
};

} // namespace lanternook
