#include "game/levels/model/level_info.h"

#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/level_parameters.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/content/level_template.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/motion_controller.h"
#include "game/levels/save/level_data.h"
#include "game/levels/sections/section_manager.h"
#include "game/services/admin/admin_controller.h"

namespace lanternook {
namespace {

std::vector<int> DiscardedCats(bool isDaily) {
    if (isDaily)
        return DailyLevelInfoRemoteConfigParameter(DailyGameManager::GetCurrentSlot()).discardedCatList;
    const std::string levelId = SectionManager::GetLevelIdString(PlayerPrefsManager::GetLevel());
    return LevelInfoRemoteConfigParameter(levelId, SectionManager::IsInLegendarySection()).discardedCatList;
}

bool AdminWantsAllCats() {
    return AdminController::IsAdmin() && PlayerPrefsManager::GetAdminLevelCatStatus() != 0;
}

} // namespace

void LevelInfo::InitializeLevelInfo(const LevelData* levelData, bool keepsAllCats) {
    levelId = SectionManager::GetLevelId(PlayerPrefsManager::GetLevel());
    totalLifeCount = isDaily ? Remote().DailyPuzzleConfig.LifeCount : Remote().LifeConfig.LifeCount;
    if (levelCatType == LevelCatType::DISAPPEARED)
        levelMechanicType = LevelMechanicType::Disappear;
    else if (GetNode().FindComponent<MotionController>())
        levelMechanicType = LevelMechanicType::Motion;

    if (!keepsAllCats && !AdminWantsAllCats())
        DiscardCats();
    if (!levelData || !Restore(*levelData))
        ResetLevelData();

    for (const Ref<Cat>& cat : catDict) {
        const int id = cat->GetCollectItemId();
        if (!cat->IsFound())
            _goalSpriteData.push_back({id, cat->fullSpriteRenderer->sprite, itemsFullRotations.at(id)});
    }
    ShowRestoredCats();
}

void LevelInfo::ResetLevelData() {
    GlobalBus().Fire<ResetLevelDataEvent>();
    for (const Ref<Cat>& cat : catDict)
        cat->Restore(false, false);
    wrongMoveCount = 0;
}

void LevelInfo::DisplayCatClickAreas() const {
    if (AdminController::ShowCatClickArea())
        for (const Ref<Cat>& cat : catDict)
            cat->DrawClickArea();
}

void LevelInfo::DiscardCats() {
    for (const int id : DiscardedCats(isDaily)) {
        const Ref<Cat> cat = FindCat(id);
        if (cat && cat->IsShown()) {
            cat->SetActive(false);
            --totalCatCount;
        }
    }
}

bool LevelInfo::HasUnlimitedLives() const {
    return UnlimitedLifeManager::IsActive() || IsInUnlimitedLifeLevelRange();
}

bool LevelInfo::IsInUnlimitedLifeLevelRange() const {
    return !isDaily && UnlimitedLifeManager::IsInUnlimitedLifeLevelRange();
}

/// False when the save does not fit the picture, or has no lives left to play on, or counts wrong moves below none,
/// which no play reaches. A save in which every cat is found is a level that was won while its last cat was still on
/// the way to the strip, so it comes back to be completed.
bool LevelInfo::Restore(const LevelData& levelData) {
    wrongMoveCount = std::max(levelData.wrongMoveCount, 0);
    // A won level is owed whatever picture its order now gives it, so every cat of this one counts as found.
    if (levelData.IsOwedAt(PlayerPrefsManager::GetLevel())) {
        for (const Ref<Cat>& cat : catDict)
            cat->Restore(true, false);
        return true;
    }
    for (const CatData& saved : levelData.cats) {
        const Ref<Cat> cat = FindCat(saved.catID);
        if (!cat)
            return false;
        cat->Restore(saved.isCatFound, saved.isCatHinted);
    }
    const bool isWon = std::ranges::none_of(catDict, [](const Ref<Cat>& cat) { return cat->IsHiding(); });
    const bool hasLives = levelData.wrongMoveCount >= 0 &&
                          (UnlimitedLifeManager::HasUnlimitedLives() || wrongMoveCount < Remote().LifeConfig.LifeCount);
    return isWon || hasLives;
}

void LevelInfo::ShowRestoredCats() {
    for (const Ref<Cat>& cat : catDict) {
        if (!cat->IsShown())
            continue;
        if (cat->IsFound()) {
            cat->CatFound();
            ++catFoundCount;
        } else if (cat->IsCatHinted()) {
            GlobalBus().Fire<OnHintLoadEvent>({cat, this});
        }
    }
}

} // namespace lanternook
