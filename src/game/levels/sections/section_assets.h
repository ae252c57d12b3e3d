#pragma once

namespace lanternook {

/// The loads that `SectionManager` starts by itself: each fills every section of one list that the player has reached.
struct SectionAssets {
    static void SetUnknownCatSprite();
    static void SetInitialSectionInfo();
    static void SetInitialLegendarySectionInfo();
    static void SetInitialEpicSectionInfo();
    static void SetInitialNewLevelSystemSectionInfo();
};

} // namespace lanternook
