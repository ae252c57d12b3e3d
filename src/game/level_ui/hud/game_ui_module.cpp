/*
 * Assembles the heads-up display for a level from its parts, then gives the level-end background
 * to a theme manager. Destruct runs the base class's teardown first and then dereferences the
 * theme manager, which exists only once Initialize has run.
 */
#include "game/level_ui/hud/game_ui_module.h"

#include "engine/ui/image.h"
#include "game/level_ui/hud/hud_boosters.h"
#include "game/level_ui/hud/hud_buttons.h"
#include "game/level_ui/hud/hud_counters.h"
#include "game/level_ui/hud/hud_look.h"
#include "game/level_ui/hud/hud_praise.h"
#include "game/level_ui/hud/hud_tutorials.h"
#include "game/level_ui/level_end/level_end_listener.h"
#include "game/levels/feedback/theme_manager.h"

namespace lanternook {

void GameUIModule::Initialize() {
    Add<HudLook>();
    Add<HudCounters>();
    Add<HudPraise>();
    Add<HudButtons>();
    Add<HudBoosters>();
    Add<HudTutorials>();
    Add<LevelEndListener>();
    _themeManager = New<ThemeManager>(_properties.gameUIMonoProperties->levelEndBackground);
}

void GameUIModule::Destruct() {
    HudModule::Destruct();
    _themeManager->Destruct();
}

} // namespace lanternook
