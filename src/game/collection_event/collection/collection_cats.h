#pragma once

#include "game/levels/sections/section.h"

namespace lanternook {

enum class CatKind { Normal, Legendary, Epic };

/// One cell of the collection.
struct CollectionCat {
    /// Whether its cell wears the "new" badge.
    bool IsNew() const;

    SectionPtr section;
    /// What its badge is stored under: a normal section's index from 0, and any other section's id.
    int catId = 0;
    bool isOwned = false;
};

/// Every cat of a kind, in the order of its cells. Normal and legendary cats follow from how far the player has come.
/// The last legendary section never ends, so it has no cat.
std::vector<CollectionCat> GetCollectionCats(CatKind kind);
int CountOwnedCats(CatKind kind);

} // namespace lanternook
