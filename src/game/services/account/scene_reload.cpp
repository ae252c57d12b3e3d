#include "game/services/account/scene_reload.h"

#include "engine/scene/scene.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/level_prefs.h"
#include "game/levels/save/save_load_system.h"

namespace lanternook {

void ReloadGameScene() {
    // A level whose every cat was found is won, not running, and the scene made again goes on to pay it.
    if (!SaveLoadSystem::HoldsUnpaidWin())
        LevelPrefs::ForgetRunningLevel();
    Popups().ClearPopupList();
    Scene::Load("Game");
}

} // namespace lanternook
