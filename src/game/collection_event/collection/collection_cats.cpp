/*
 * Builds the album's lists on demand from the sections and the player's saved progress, keeping
 * nothing between calls. Normal and legendary cats are owned by level reached, epic ones by a
 * stored claim. CountOwnedCats counts over the same lists, so its number agrees with the cells.
 */
#include "game/collection_event/collection/collection_cats.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

std::vector<CollectionCat> NormalCats() {
    // Being in a legendary section counts as one level more: at level 49, a section that finishes
    // at 50 is then owned.
    const int reached = Prefs::GetNormalLevel() + (SectionManager::IsInLegendarySection() ? 1 : 0);
    std::vector<CollectionCat> cats;
    for (int index = 0; const SectionPtr section = SectionManager::GetSectionWithSectionId(index); ++index)
        cats.push_back({section, index, reached >= section->sectionFinishLevel});
    return cats;
}

std::vector<CollectionCat> LegendaryCats() {
    std::vector<CollectionCat> cats;
    // Of 4 legendary sections, orders 0 to 2 are listed.
    for (int index = 0; index < SectionManager::GetTotalLegendarySectionCount() - 1; ++index) {
        const SectionPtr section = SectionManager::GetLegendarySectionWithSectionOrder(index);
        // A section of 20 levels starting at 100 is finished at level 120, not at 119.
        const bool isFinished = Prefs::GetLegendaryLevel() >= section->legendaryStartLevel + section->totalLevelCount;
        cats.push_back({section, section->sectionId, isFinished});
    }
    return cats;
}

std::vector<CollectionCat> EpicCats() {
    std::vector<CollectionCat> cats;
    // The claim is asked for by order, while the badge goes by section id.
    for (int index = 0; const SectionPtr section = SectionManager::GetEpicSectionWithSectionOrder(index); ++index)
        cats.push_back({section, section->sectionId, Prefs::IsEpicCatClaimed(index)});
    return cats;
}

} // namespace

bool CollectionCat::IsNew() const {
    return isOwned && Prefs::IsCatCollectionIndicatorOn(catId);
}

std::vector<CollectionCat> GetCollectionCats(CatKind kind) {
    switch (kind) {
    case CatKind::Normal: return NormalCats();
    case CatKind::Legendary: return LegendaryCats();
    default: return EpicCats();
    }
}

int CountOwnedCats(CatKind kind) {
    return static_cast<int>(std::ranges::count(GetCollectionCats(kind), true, &CollectionCat::isOwned));
}

} // namespace lanternook
