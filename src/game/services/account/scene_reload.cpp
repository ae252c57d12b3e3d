#include "game/services/account/scene_reload.h"

#include "engine/scene/scene.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/level_prefs.h"

namespace lanternook {

void ReloadGameScene() {
    LevelPrefs::ForgetRunningLevel();
    Popups().ClearPopupList();
    Scene::Load("Game");
}

} // namespace lanternook
