#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace lanternook {

/// A section's texts in one language.
struct SectionLocalization {
    /// An English name, such as "German".
    std::string Language;
    std::string Header;
    std::string SectionInfo;
    std::string SectionObjectiveName;
};

/// A section's asset: its cat, how the cat is laid out in the two holders that show it, and its texts.
struct SectionInfo {
    // In the current language, or with a warning in the first one there is.
    std::string GetSectionHeaderText() const { return GetLocalizedValue(&SectionLocalization::Header); }
    std::string GetSectionInfoText() const { return GetLocalizedValue(&SectionLocalization::SectionInfo); }
    std::string GetSectionObjectiveName() const {
        return GetLocalizedValue(&SectionLocalization::SectionObjectiveName);
    }

    int sectionId = 0;
    Sprite catHeroImage;
    Vec2 CatHolderPosition{0, -110};
    Vec2 CatHolderSizeDelta{832, 832};
    Vec2 CatCollectionHolderPosition{0, 37};
    Vec2 CatCollectionHolderSizeDelta{456, 456};
    std::vector<SectionLocalization> SectionLocalizations;

private:
    std::string GetLocalizedValue(std::string SectionLocalization::*field) const;
};

} // namespace lanternook
