#pragma once

#include "engine/core/delegate.h"

#include <string>

namespace lanternook {

/// Gets the level that is about to be played into `AddressableManager`, from the game's own files or from the content
/// server. From its first use it also fetches ahead after each win, and lets the previous level go when the next is
/// made.
class AddressableLevelManager {
public:
    /// Daily slots up to this one come with the game.
    static constexpr int LastDailyLevelIDOnDevice = 4;

    // `onLoading` runs at once unless a shipped level is already held. Then exactly one of the other two runs, perhaps
    // also at once.
    static void LoadCurrentLevel(const Action& onLoading = {}, const Action& onLoaded = {},
                                 const Action& onNotLoaded = {});
    static void LevelLoadOperationForDaily(const Action& onLoading = {}, const Action& onLoaded = {},
                                           const Action& onNotLoaded = {});
    /// A progress outside the week's list is a level that cannot be loaded.
    static void LevelLoadOperationForHardLevelEvent(const Action& onLoading = {}, const Action& onLoaded = {},
                                                    const Action& onNotLoaded = {});

    /// For the loading scene, which does not wait for a download: a served level gets `onNotLoaded` at once.
    static void PreloadLevelDataAtLoader(const Action& onLoaded, const Action& onNotLoaded);
    static void PreloadHardLevelEventLevelData();
    static void PreloadDailyLevelForCheat();

    static bool CheckLevelIsLocal(const std::string& levelId);

    /// Once per installation, takes the levels that the player has left behind out of the cache.
    static void ClearDownloadedLevelsCache();
    /// Forgets every downloaded level.
    static void ClearDownloadedLevels();
};

} // namespace lanternook
