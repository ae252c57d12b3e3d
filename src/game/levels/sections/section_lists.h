#pragma once

#include "game/levels/sections/section_manager.h"

namespace lanternook {

/// The state behind `SectionManager`, shared by the files that build, query and fill it.
struct SectionLists {
    std::vector<SectionPtr> normal;
    std::vector<SectionPtr> legendary;
    std::vector<SectionPtr> epic;
    std::vector<int> hardLevels;

    int totalLevel = 0;
    int totalLegendaryLevel = 0;
    bool isNewLevelLogicEnable = false;

    SectionManager::NewLevelsNews news;
    SectionPtr previousSection;
    bool receivedMainGameWinThisSession = false;
    Sprite unknownCatSprite;
};

} // namespace lanternook
