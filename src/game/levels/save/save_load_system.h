#pragma once

#include "game/levels/modules/level_controller.h"
#include "game/levels/save/level_data.h"

#include <optional>

namespace lanternook {

/// Stores the running normal level after every change, so that it can be left and resumed. A level that was failed and
/// not continued starts afresh, also after the process has ended.
class SaveLoadSystem final : public LevelController {
public:
    explicit SaveLoadSystem(const GameLogicModuleProperties& properties);

    /// The saved level, or else a fresh record for the stored level. A save made in another level than its order now
    /// plays is dropped, unless it is won.
    LevelData LoadLevelData();
    void ResetLevelData();
    /// Stores nothing during the first level's onboarding.
    void SaveLevelData() const;

    /// Forgets the save and the failure, for whoever is about to reload the scene on another level.
    static void DeleteSave();
    /// Whether the save is of the stored level and says it is won: a win that the game stopped before it was paid. It
    /// holds whichever picture the level now maps to, and whether or not that picture is loaded yet.
    static bool HoldsUnpaidWin();
    /// The level that such a win was found in, when the save says: the win is paid in that level's picture.
    static std::optional<int> UnpaidWinLevel();

private:
    CatData& EntryOf(const Cat& cat);
    void SaveFind(const Cat& cat);
    void SaveHint(const Cat& cat);
    void OnWrongMove();
    void OnLevelFailed();

    LevelData _levelData;
};

} // namespace lanternook
