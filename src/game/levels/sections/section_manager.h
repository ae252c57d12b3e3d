#pragma once

#include "engine/core/delegate.h"
#include "game/levels/sections/section.h"

#include <optional>

namespace lanternook {

/// Connects the player's level order (1, 2, 3, ...) with the level ids that name pictures. The orders run through the
/// normal sections, then the legendary ones, then an endless loop; past the normal range they replay normal levels, in
/// an order that is the same for every player. It also loads each section's cat and texts.
class SectionManager {
public:
    /// Normal sections up to this id come with the game.
    static constexpr int LocalSectionCount = 4;

    /// Raised when levels were added for a player who had finished the old ones; lowered by the screen that says so.
    struct NewLevelsNews {
        bool isLevelCountUpdated = false;
        bool isResetedToNewLevels = false;
    };

    static void Initialize();
    /// Makes the move that a new level order asked for while the win of the player's level was still owed, once it is
    /// paid.
    static void MovePlayerAfterOwedWin();

    static int TotalLevel();
    /// Leaves out an open-ended last section, which is the loop.
    static int TotalLegendaryLevel();
    static bool IsNewLevelLogicEnable();
    static NewLevelsNews& News();

    // Orders and ids

    /// 1 for an order that no section holds.
    static int GetLevelId(int levelOrder);
    /// The key that the order's picture is loaded under.
    static std::string GetLevelIdString(int levelOrder);
    /// The same key. A variant's suffix is not part of it: every variant of a level shares its picture.
    static std::string CheckVariantLevels(int levelOrder);
    /// The order itself in the normal range, and beyond it the normal order that is replayed.
    static int ResolveUnifiedLevel(int levelOrder);
    /// The content server does not have the level of this order: from now on the built-in list's level of its order
    /// plays in its place, wherever the id comes. Nothing changes for a level that is already a stand-in.
    static void ReplaceMissingLevel(int levelOrder);
    /// The same until `AskAgainForKeptBackLevels`, for a level that no package came for although a server answered.
    static void ReplaceKeptBackLevel(int levelOrder);
    static void AskAgainForKeptBackLevels();
    /// The last normal order when no order has this id.
    static int GetLevelOrderFromLevelId(int levelId);
    static bool IsHardLevel(int levelOrder);

    // Sections. A lookup by index or id gives null when there is no such section.

    /// Never null.
    static SectionPtr GetCurrentSection();
    /// Never null: `EmptySection` when no section holds the order.
    static SectionPtr FindSectionByLevel(int levelOrder);
    static SectionPtr FindNormalSectionByLevel(int levelOrder);
    static SectionPtr EmptySection();
    /// The section of the level completed last; null before the first win since the game started.
    static SectionPtr PreviousSection();
    static void SetPreviousSection(SectionPtr section);

    static int GetTotalSectionCount();
    static int GetTotalLegendarySectionCount();
    /// Takes an index from 0, whatever its name says, as do the two `WithSectionOrder`.
    static SectionPtr GetSectionWithSectionId(int index);
    static SectionPtr GetLegendarySectionWithSectionOrder(int index);
    static SectionPtr GetEpicSectionWithSectionOrder(int index);
    static SectionPtr GetLegendarySectionWithSectionId(int sectionId);
    /// Stands in for a cat whose asset is missing.
    static Sprite UnknownCatSprite();
    /// Its name, until the texts of its section have come with the asset.
    static std::string_view CatName(const std::string& catHeaderString) {
        return catHeaderString.empty() ? "???" : std::string_view(catHeaderString);
    }

    // The legendary range

    static bool IsInLegendarySection();
    static bool IsInLastSection();
    static bool IsLevelInLastSection(int levelOrder);
    static bool IsSectionLastSection(const SectionPtr& section);
    /// Normal levels were added after the player had moved on to the legendary ones.
    static bool HasNewNormalGames();
    static void RegisterMainGameWinThisSession();
    static bool ShouldShowNewLevelsButton();
    /// The start of the legendary section that holds this legendary level.
    static int GetLegendaryBaseLevel(int legendaryLevel);
    /// Whether a restored player stands inside a legendary section, and not at the start of one.
    static bool IsLegendaryProgressContinue(int legendaryLevel);
    static bool IsLegendaryLoopContinue(int normalLevel, int legendaryLevel, int loopLevel);
    /// Brings an older version's loop counters up to date, once per installation.
    static void SetLegendaryLoopStatus();

    // The weekly event's levels

    /// Shuffles the hard levels of all sections. Equal seeds give equal lists.
    static void SetHardLevelList(int seed);
    /// The level key at a position from 0; none outside the list.
    static std::optional<std::string> GetHardLevelForEvent(int progress);
    static bool IsHardLevelListEmpty();

    // Section assets. Exactly one of `onLoaded` and `onFailed` runs, at once if the asset is already held.

    static void LoadSectionInfo(int sectionOrder, const Action& onLoaded = {}, const Action& onFailed = {});
    static void LoadLegendarySectionInfo(int index, const Action& onLoaded = {}, const Action& onFailed = {});
    static void DownloadCurrentSection(const Section& section, const Action& onLoaded, const Action& onFailed);
    static void DownloadNextSections(const Section& currentSection);
    /// Fills every section the player has reached again, so that its texts follow the language.
    static void SetLanguageChangeSectionsInfo();
    /// After progress was restored: the callbacks are for the current section, and the others follow by themselves.
    static void LoadSectionInfoForLoginLoadAction(const Action& onLoaded, const Action& onFailed);
    /// In the legendary range, hands over the normal section being replayed once its texts are there.
    static void EnsureRandomLevelSectionInfoLoaded(const Delegate<void(const Section&)>& onReady);
    /// A section that got the unknown cat because its asset could not be fetched is fetched again when it is next
    /// shown, unless the server has said that it has no such asset. `onLoaded` runs once it has arrived.
    static void RefetchFailedSection(const SectionPtr& section, const Action& onLoaded);
};

} // namespace lanternook
