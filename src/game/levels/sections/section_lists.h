#pragma once

#include "game/levels/sections/section_manager.h"

#include <set>

namespace lanternook {

/// The state behind `SectionManager`, shared by the files that build, query and fill it.
struct SectionLists {
    std::vector<SectionPtr> normal;
    std::vector<SectionPtr> legendary;
    std::vector<SectionPtr> epic;
    std::vector<int> hardLevels;
    /// The level ids of the built-in list in play order, for the sections or the new level system, whichever is on.
    std::vector<int> builtInLevelIds;
    /// Ids that the content server has answered it does not have. They stay for the run, whatever a fetch brings.
    std::set<int> missingLevelIds;
    /// Ids that were answered with no package at all. They stand aside only until the level is asked for again.
    std::set<int> keptBackLevelIds;
    /// What a build has warned of, so that a start, which builds twice, says it once.
    std::set<std::string> buildWarnings;

    int totalLevel = 0;
    int totalLegendaryLevel = 0;
    bool isNewLevelLogicEnable = false;

    SectionManager::NewLevelsNews news;
    SectionPtr previousSection;
    bool receivedMainGameWinThisSession = false;
    Sprite unknownCatSprite;
};

/// What the built-in list plays at a normal order: an order with no level of its own, or one that cannot be had,
/// plays this instead.
int BuiltInLevelId(int normalOrder);

} // namespace lanternook
