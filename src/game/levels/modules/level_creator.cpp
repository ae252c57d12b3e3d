/*
 * Turns a saved record, the daily slot or the hard level progress into a content key, looks the
 * key up among the loaded templates and builds the level from what it finds. `LevelCreator` serves
 * running games and remembers the node it built, so that the next level can take its place.
 * `AdressableLevelCreator` loads by list index instead and builds when the load calls back.
 */
#include "game/levels/modules/level_creator.h"

#include "device/backend.h"
#include "device/device.h"
#include "engine/scene/scene.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/model/level_builder.h"
#include "game/levels/save/level_data.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

std::string KeyOf(const LevelData& levelData) {
    return std::to_string(LevelCreator::LevelIdOf(levelData));
}

} // namespace

int LevelCreator::LevelIdOf(const LevelData& levelData) {
    // The record's own id counts only if all three tests hold; otherwise the level follows from
    // the order. `levelIndex` starts at zero and the order at one, so index 4 asks for level 5.
    if (levelData.IsOwedAt(PlayerPrefsManager::GetLevel()) && levelData.levelId != 0 &&
        AddressableManager::LoadedLevel(std::to_string(levelData.levelId)))
        return levelData.levelId;
    return SectionManager::GetLevelId(levelData.levelIndex + 1);
}

bool LevelCreator::IsLoaded(const LevelData& levelData) {
    return AddressableManager::LoadedLevel(KeyOf(levelData)) != nullptr;
}

Ref<LevelInfo> LevelCreator::CreateLevel(const LevelData& levelData) {
    // `IsLoaded` looks up the same key, so its answer holds for this call as long as neither the
    // record nor the loaded content changes in between.
    return Create(KeyOf(levelData), AddressableLevelManager::LoadCurrentLevel);
}

Ref<LevelInfo> LevelCreator::CreateDailyLevel() {
    return Create(DailyGameManager::GetDailyLevelName(DailyGameManager::GetCurrentSlot()),
                  AddressableLevelManager::LevelLoadOperationForDaily);
}

Ref<LevelInfo> LevelCreator::CreateHardLevel() {
    const auto key = SectionManager::GetHardLevelForEvent(PlayerPrefsManager::GetHardLevelEventCurrentProgress());
    return Create(key.value_or(""), AddressableLevelManager::LevelLoadOperationForHardLevelEvent);
}

Ref<LevelInfo> LevelCreator::Create(const std::string& key, Loader load) {
    const std::shared_ptr<const LevelTemplate> content = AddressableManager::LoadedLevel(key);
    if (!content) {
        // The three callbacks are empty, so nothing here learns when the load ends. The caller
        // gets null and has to deal with having no level.
        load({}, {}, {});
        return nullptr;
    }
    LevelInfo& level = BuildLevel(*content);
    // Overwrites the node held before without destroying it, so `DestroyOldLevel` has to come
    // first when a level is replaced.
    _currentLevel = level.GetNode();
    return level;
}

void LevelCreator::DestroyOldLevel() {
    // The member is emptied before the node is destroyed, so a second call does nothing.
    if (const Ref<Node> old = std::exchange(_currentLevel, nullptr))
        old->Destroy();
}

void AdressableLevelCreator::CreateLevel(int index) {
    // `at` throws for an index outside the list. The level appears only once the callback runs,
    // not when this returns.
    AddressableManager::LoadAddressable(levels.at(index), Bind([this](const ContentTemplate& content) {
                                            if (content.level)
                                                _currentLevel = BuildLevel(*content.level).GetNode();
                                        }));
}

void AdressableLevelCreator::DestroyLevel() {
    if (_currentLevel)
        _currentLevel->Destroy();
}

void AdressableLevelCreator::ReleaseAll() const {
    for (const AssetReference& level : levels)
        AddressableManager::ReleaseAddressable(level);
}

void ReloadWithoutLevel(const std::string& reason) {
    Popups().ClearPopupList();
    Scene::Load("Game");
    Device::Crashes().ReportNonFatal(reason);
}

} // namespace lanternook
