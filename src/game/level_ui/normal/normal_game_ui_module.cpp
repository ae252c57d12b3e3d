/*
 * Assembles the interface of a normal level from four parts: its start, its timer display, its
 * failures and what follows a win.
 */
#include "game/level_ui/normal/normal_game_ui_module.h"

#include "game/level_ui/hud/hud_timer.h"
#include "game/level_ui/level_end/level_end_sequence.h"
#include "game/level_ui/normal/normal_level_fail.h"
#include "game/level_ui/normal/normal_level_start.h"

namespace lanternook {

void NormalGameUIModule::Initialize() {
    Add<NormalLevelStart>();
    Add<HudTimer<InGameTimerChangedEvent, InGameTimerWarningEvent>>();
    Add<NormalLevelFail>();
    Add<LevelEndSequence>();
}

} // namespace lanternook
