#pragma once

#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lanternook {

/// A run of consecutive level orders, and the cat that the player wins by finishing it. An epic section has no orders:
/// it is only a cat. The picture and the texts stay empty until the section's asset has arrived.
struct Section {
    bool Holds(int levelOrder) const { return sectionStartLevel <= levelOrder && levelOrder < sectionFinishLevel; }

    /// Its place in its list: from 1 for a normal or legendary section, from 0 for an epic one.
    int sectionOrder = 0;
    int sectionId = 0;

    int sectionStartLevel = 0;
    /// The first order after the section.
    int sectionFinishLevel = 0;
    int totalLevelCount = 0;
    bool isLegendary = false;
    /// Where a legendary section starts, counted from 1 within the legendary range.
    int legendaryStartLevel = -1;

    /// The level id of each order. Only a normal section has levels of its own.
    std::map<int, int> levelIds;
    /// The variant suffix of each level id, such as "_b".
    std::map<int, std::string> levelVariantIds;
    std::vector<int> hardLevelIdList;

    Sprite catImage;
    std::string catHeaderString;
    std::string catInfoString;
    std::string SectionObjectiveName;
    Vec2 catHolderPosition{0, -110};
    Vec2 catHolderSizeDelta{832, 832};
    Vec2 catCollectionHolderPosition{0, 0.2f};
    Vec2 catCollectionHolderSizeDelta{410.4f, 410.4f};
};

/// A fetch replaces the records instead of editing them, so a panel keeps the section it was opened with.
using SectionPtr = std::shared_ptr<Section>;

} // namespace lanternook
