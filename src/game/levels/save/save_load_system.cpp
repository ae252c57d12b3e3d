#include "game/levels/save/save_load_system.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/prefs/player_prefs_serialized_data_handler.h"
#include "game/home/rocket/rocket_events.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/level_template.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/save/progress_tracker.h"
#include "game/levels/sections/section_manager.h"

#include <set>

namespace lanternook {
namespace {

PlayerPrefsSerializedDataHandler<LevelData> Store() {
    // A few numbers, and a record of each of the level's cats of a few dozen characters.
    constexpr std::size_t Longest = LevelTemplate::MostThingsInPicture * 256;
    return PlayerPrefsSerializedDataHandler<LevelData>(PlayerPrefsManager::LevelSaveKey, Longest);
}

void ClearFailure() {
    PlayerPrefsManager::LevelFailed.Set(0);
}

/// Nothing for a failed attempt, which is dropped when the level is made.
std::optional<LevelData> StoredAttempt() {
    return PlayerPrefsManager::LevelFailed.IsOn() ? std::nullopt : Store().Load();
}

/// The level that the record's order plays now.
int LevelOfOrder(const LevelData& levelData) {
    return SectionManager::GetLevelId(levelData.levelIndex + 1);
}

} // namespace

SaveLoadSystem::SaveLoadSystem(const GameLogicModuleProperties& properties) : LevelController(properties) {
    On<CatFoundEvent>(Bind([this](const CatFoundEventParameters& find) { SaveFind(*find.cat); }));
    On<RocketCatFoundEvent>(Bind([this](const RocketCatFoundEventParameter& find) { SaveFind(*find.cat); }));
    OnLocal<HintTargetChosenEvent>(Bind([this](const HintTargetChosenEventParameters& hint) { SaveHint(*hint.cat); }));
    On<HintUsedEvent>(Bind([this](const HintUsedEventParameters& hint) { SaveHint(*hint.hintedCat); }));
    On<WrongMoveEvent>(Bind(&SaveLoadSystem::OnWrongMove));
    On<LevelFailedEvent>(Bind(&SaveLoadSystem::OnLevelFailed));
    On<LevelFailContinueEvent>(ClearFailure);
    On<ExtraTimePaidEvent>(ClearFailure);
    On<LevelFailRetryEvent>(ClearFailure);
    On<RevivedEvent>(ClearFailure);
}

LevelData SaveLoadSystem::LoadLevelData() {
    std::optional<LevelData> saved = Store().Load();
    if (PlayerPrefsManager::LevelFailed.IsOn()) {
        ClearFailure();
        saved.reset();
    }
    // Cats found in another picture are none of this one's. A win is owed all the same, and is paid in its own picture.
    if (saved && !saved->IsOwedAt(PlayerPrefsManager::GetLevel()) && !saved->IsOfLevel(LevelOfOrder(*saved)))
        saved.reset();
    if (saved) {
        _levelData = std::move(*saved);
        if (_levelData.levelId == 0)
            _levelData.levelId = LevelOfOrder(_levelData);
    } else {
        ResetLevelData();
    }
    return _levelData;
}

void SaveLoadSystem::ResetLevelData() {
    _levelData = {.levelIndex = PlayerPrefsManager::GetLevel() - 1,
                  .levelId = SectionManager::GetLevelId(PlayerPrefsManager::GetLevel())};
    Store().Delete();
}

void SaveLoadSystem::SaveLevelData() const {
    if (PlayerPrefsManager::IsTutorialDone())
        Store().Save(_levelData);
}

void SaveLoadSystem::DeleteSave() {
    PlayerPrefsManager::ForgetRunningLevel();
}

bool SaveLoadSystem::HoldsUnpaidWin() {
    const std::optional<LevelData> saved = StoredAttempt();
    if (!saved || saved->levelIndex != PlayerPrefsManager::GetLevel() - 1)
        return false;
    if (saved->IsOwedAt(PlayerPrefsManager::GetLevel()))
        return true;
    // A save that names its level writes its win down too.
    if (saved->levelId != 0)
        return false;
    // A save from before the win was written down: its cats tell, when the picture they belong to is held.
    const auto content = AddressableManager::LoadedLevel(SectionManager::GetLevelIdString(saved->levelIndex + 1));
    if (!content)
        return false;
    const int catCount = static_cast<int>(content->cats.size());
    std::set<int> found;
    for (const CatData& cat : saved->cats) {
        // A save that does not fit the picture is thrown away when the level is made.
        if (cat.catID < 0 || cat.catID >= catCount)
            return false;
        if (cat.isCatFound)
            found.insert(cat.catID);
    }
    return std::ssize(found) == catCount;
}

std::optional<int> SaveLoadSystem::UnpaidWinLevel() {
    const std::optional<LevelData> saved = StoredAttempt();
    if (!saved || !saved->IsOwedAt(PlayerPrefsManager::GetLevel()) || saved->levelId == 0)
        return std::nullopt;
    return saved->levelId;
}

CatData& SaveLoadSystem::EntryOf(const Cat& cat) {
    const auto entry = std::ranges::find(_levelData.cats, cat.GetCollectItemId(), &CatData::catID);
    return entry != _levelData.cats.end() ? *entry : _levelData.cats.emplace_back(CatData{cat.GetCollectItemId()});
}

void SaveLoadSystem::SaveFind(const Cat& cat) {
    CatData& entry = EntryOf(cat);
    entry.isCatFound = true;
    entry.isCatHinted = false;
    // The cat that is found may still be on its way to the strip, so the save counts its own finds.
    const auto isSavedFound = [this](const Ref<Cat>& other) {
        const auto saved = std::ranges::find(_levelData.cats, other->GetCollectItemId(), &CatData::catID);
        return saved != _levelData.cats.end() && saved->isCatFound;
    };
    _levelData.isLevelWon = std::ranges::none_of(
        _levelInfo->catDict, [&](const Ref<Cat>& other) { return other->IsHiding() && !isSavedFound(other); });
    SaveLevelData();
}

void SaveLoadSystem::SaveHint(const Cat& cat) {
    EntryOf(cat).isCatHinted = true;
    SaveLevelData();
}

void SaveLoadSystem::OnWrongMove() {
    if (!DoWrongMovesCostLives())
        return;
    ++_levelData.wrongMoveCount;
    SaveLevelData();
}

void SaveLoadSystem::OnLevelFailed() {
    _levelData.wrongMoveCount = 0;
    SaveLevelData();
    PlayerPrefsManager::LevelFailed.Set(1);
}

} // namespace lanternook
