// The questions to `SectionManager` whose answer depends on where the player stands.

#include "engine/core/global.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/sections/section_lists.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

constexpr IntPref LoopMigrated{"zorla_temp_legendary_loop_check"};

} // namespace

SectionPtr SectionManager::GetCurrentSection() {
    // Under the new level logic the stored level is ignored, and the section of order 1 is always
    // current.
    return FindSectionByLevel(IsNewLevelLogicEnable() ? 1 : Prefs::GetLevel());
}

bool SectionManager::IsHardLevel(int levelOrder) {
    // Past the normal range `GetLevelId` returns a replayed level's id, which may be listed as
    // hard, so these orders are refused before the id is looked up.
    if (levelOrder > TotalLevel() || IsInLegendarySection())
        return false;
    const auto listsItAsHard = [id = GetLevelId(levelOrder)](const SectionPtr& section) {
        return std::ranges::count(section->hardLevelIdList, id) > 0;
    };
    // Searches all sections, because the id may come from the built-in list and be listed as hard
    // in another section.
    return std::ranges::any_of(Global<SectionLists>().normal, listsItAsHard);
}

bool SectionManager::IsInLegendarySection() {
    return Prefs::IsPlayingLegendary();
}

bool SectionManager::IsInLastSection() {
    return IsSectionLastSection(GetCurrentSection());
}

bool SectionManager::HasNewNormalGames() {
    return IsInLegendarySection() && Prefs::GetNormalLevel() < TotalLevel();
}

bool SectionManager::ShouldShowNewLevelsButton() {
    return HasNewNormalGames() && Global<SectionLists>().receivedMainGameWinThisSession;
}

void SectionManager::SetLegendaryLoopStatus() {
    if (LoopMigrated.IsOn())
        return;
    // Marked before the loop counter is tested, so a player outside the loop is also settled for
    // good.
    LoopMigrated.Set(1);
    if (Prefs::GetLegendaryLoopLevel() == 0)
        return;

    // An older version went on counting legendary levels inside the loop.
    const int levelsBeyond = Prefs::GetLegendaryLevel() - TotalLegendaryLevel();
    // With 100 legendary levels, level 105 and loop level 3 become loop level 8 and level 101.
    // Level 101 is already the loop's resting place, so a difference of 1 adds nothing.
    if (levelsBeyond > 1)
        Prefs::SetLegendaryLoopLevel(Prefs::GetLegendaryLoopLevel() + levelsBeyond);
    Prefs::SetLegendaryLevel(TotalLegendaryLevel() + 1);
    // The loop is resumed only when no normal levels are left to play.
    if (Prefs::GetNormalLevel() > TotalLevel()) {
        Prefs::SetLegendaryPlayStatus(1);
        Prefs::SetLegendaryLoopPlayStatus(1);
    }
    Prefs::ForgetRunningLevel();
}

} // namespace lanternook
