/*
 * Passes the current section and the stored level to the panel's cat holder, and forwards closing
 * and resetting to it.
 */
#include "game/home/level_flow/level_start_panel.h"

#include "engine/scene/fields.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

const ComponentTypes<LevelStartPanel> Types;

void LevelStartPanel::Initialize() {
    // Section and level are read once, so the three calls below describe the same state. The
    // section is dereferenced, so a current one has to exist by now.
    const SectionPtr section = SectionManager::GetCurrentSection();
    const int level = PlayerPrefsManager::GetLevel();
    _catHolder->SetLegendaryCatHolder(*section);
    _catHolder->SetCatRibbonSprite(level);
    _catHolder->ShowSection(*section, level);
}

void LevelStartPanel::CloseCatHolder() {
    _catHolder->Close();
}

void LevelStartPanel::ResetCatHolder() {
    _catHolder->SetCatInitialState();
}

void LevelStartPanel::Describe(Fields& fields) {
    fields("levelStartPanelBackground", levelStartPanelBackground);
    fields("catHolder", _catHolder);
}

} // namespace lanternook
