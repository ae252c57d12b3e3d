#include "game/services/account/scene_reload.h"

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/level_prefs.h"

namespace lanternook {

void ForgetRunningLevel() {
    Preferences::DeleteKey(LevelPrefs::LevelSaveKey);
    Preferences::DeleteKey(LevelPrefs::LevelFailed.key);
}

void ReloadGameScene() {
    ForgetRunningLevel();
    Popups().ClearPopupList();
    Scene::Load("Game");
}

} // namespace lanternook
