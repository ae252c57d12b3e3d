/*
 * Starts the loads that fill section records with their cats and texts. Each load is a SectionLoad
 * given a kind, a record from the shared lists and, where a caller waits, callbacks, so the lists
 * must be built first. Some methods pass over a whole list, others load one section by its place,
 * and the rest choose between these for the current section, the ones ahead, a change of language
 * or a retry.
 */
#include "game/levels/sections/section_assets.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/asset_bundle_downloader.h"
#include "game/levels/sections/section_lists.h"
#include "game/levels/sections/section_load.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

using Kind = SectionLoad::Kind;

std::string DescribeLocality(const Section& section) {
    return Format("IsLocal: {} (sectionId {} <= {})", SectionLoad::IsLocal(section) ? "True" : "False",
                  section.sectionId, SectionManager::LocalSectionCount);
}

} // namespace

// The cat of section 0 stands in for one that fails to load. It arrives in a callback, and until
// then the sprite is empty.
void SectionAssets::SetUnknownCatSprite() {
    AddressableManager::LoadAddressable("section_0", [](const ContentTemplate& content) {
        Global<SectionLists>().unknownCatSprite = content.section->catHeroImage;
    });
}

void SectionAssets::SetInitialSectionInfo() {
    const int level = PlayerPrefsManager::GetLevel();
    Console::Log(Format("[SectionManager] SetInitialSectionInfo started. Total sections: {}, LocalSectionCount: {}, "
                        "PlayerLevel: {}",
                        SectionManager::GetTotalSectionCount(), SectionManager::LocalSectionCount, level));
    // The lookup takes a place in the list, counted from 0, and not a section id; a null from it
    // ends the loop.
    for (int index = 0; const SectionPtr section = SectionManager::GetSectionWithSectionId(index); ++index) {
        // With sections that start at 1, 21 and 41, a player at level 21 loads the first two.
        if (section->sectionStartLevel > level) {
            Console::Log(Format("[SectionManager] Stopping at index {} - sectionStartLevel ({}) > PlayerLevel ({})",
                                index, section->sectionStartLevel, level));
            return;
        }
        Console::Log(Format("[SectionManager] Loading section - Index: {}, SectionId: {}, SectionOrder: {}, {}", index,
                            section->sectionId, section->sectionOrder, DescribeLocality(*section)));
        New<SectionLoad>(Kind::NormalSection, section)->Start();
    }
}

void SectionAssets::SetInitialLegendarySectionInfo() {
    // The new level system clears the legendary list and builds none in its place.
    if (SectionManager::IsNewLevelLogicEnable())
        return;
    // Indices count from 0, so the total less one is the last legendary section.
    if (PlayerPrefsManager::GetLegendaryLoopLevel() > 0)
        SectionManager::LoadLegendarySectionInfo(SectionManager::GetTotalLegendarySectionCount() - 1);
    // Both numbers count within the legendary range: where sections start at 1 and 11, legendary
    // level 10 loads only the first.
    for (const SectionPtr& section : Global<SectionLists>().legendary)
        if (section->legendaryStartLevel <= PlayerPrefsManager::GetLegendaryLevel())
            New<SectionLoad>(Kind::LegendarySection, section)->Start();
}

// Epic sections have no levels, so the player's progress holds none of them back.
void SectionAssets::SetInitialEpicSectionInfo() {
    for (const SectionPtr& section : Global<SectionLists>().epic)
        New<SectionLoad>(Kind::EpicSection, section)->Start();
}

void SectionAssets::SetInitialNewLevelSystemSectionInfo() {
    // The new level system is built as a single normal section, so there is no list to pass over.
    New<SectionLoad>(Kind::NormalSection, SectionManager::GetCurrentSection())->Start();
}

// Orders count from 1 and the lookup from 0, so order 5 asks for index 4. An order with no section
// calls onFailed before this returns, without starting a load.
void SectionManager::LoadSectionInfo(int sectionOrder, const Action& onLoaded, const Action& onFailed) {
    const SectionPtr section = GetSectionWithSectionId(sectionOrder - 1);
    if (!section) {
        Console::Warning(Format("[SectionManager] LoadSectionInfo - Invalid sectionOrder: {}, exceeds list count: {}",
                                sectionOrder, GetTotalSectionCount()));
        onFailed();
        return;
    }
    HalvoLog::Log(Format("[SectionManager] LoadSectionInfo - SectionOrder: {}, Index: {}, SectionId: {}, {}",
                         sectionOrder, sectionOrder - 1, section->sectionId, DescribeLocality(*section)),
                  "Section Info");
    New<SectionLoad>(Kind::NormalSection, section, onLoaded, onFailed)->Start();
}

// Takes an index from 0, unlike LoadSectionInfo, which takes an order from 1. Callers that hold a
// legendary section's order must subtract one.
void SectionManager::LoadLegendarySectionInfo(int index, const Action& onLoaded, const Action& onFailed) {
    if (const SectionPtr section = GetLegendarySectionWithSectionOrder(index))
        New<SectionLoad>(Kind::LegendarySection, section, onLoaded, onFailed)->Start();
    else
        onFailed();
}

void SectionManager::DownloadCurrentSection(const Section& section, const Action& onLoaded, const Action& onFailed) {
    if (section.isLegendary)
        LoadLegendarySectionInfo(section.sectionOrder - 1, onLoaded, onFailed);
    else
        LoadSectionInfo(section.sectionOrder, onLoaded, onFailed);
}

void SectionManager::DownloadNextSections(const Section& currentSection) {
    for (int ahead = 1; ahead <= Remote().AssetBundleConfig.SectionBuffer; ++ahead) {
        const int order = currentSection.sectionOrder + ahead;
        LoadSectionInfo(order);
        // Past the last normal section the count runs on into the legendary ones: with 50 normal
        // sections, order 51 becomes legendary index 0. From legendary section 2, order 3 becomes
        // index 2, the section after it.
        if (currentSection.isLegendary)
            LoadLegendarySectionInfo(order - 1);
        else if (order > GetTotalSectionCount())
            LoadLegendarySectionInfo(order - GetTotalSectionCount() - 1);
    }
}

// A record holds its texts in one language, so the assets are loaded and copied again to change
// them.
void SectionManager::SetLanguageChangeSectionsInfo() {
    SectionAssets::SetInitialSectionInfo();
    SectionAssets::SetInitialLegendarySectionInfo();
    SectionAssets::SetInitialEpicSectionInfo();
}

void SectionManager::LoadSectionInfoForLoginLoadAction(const Action& onLoaded, const Action& onFailed) {
    // Only this load reports to the callbacks. The wider passes after it are started without any,
    // so the caller does not wait for them.
    DownloadCurrentSection(*GetCurrentSection(), onLoaded, onFailed);
    SetLanguageChangeSectionsInfo();
}

// Calls onReady at once if the section is filled, or after its load. It is not called outside a
// legendary section, when no normal section holds the level, or when the load fails.
void SectionManager::EnsureRandomLevelSectionInfoLoaded(const Delegate<void(const Section&)>& onReady) {
    const SectionPtr section = FindNormalSectionByLevel(ResolveUnifiedLevel(PlayerPrefsManager::GetLevel()));
    if (!IsInLegendarySection() || !section)
        return;
    // An empty objective name marks a record whose texts have not arrived. The lambda holds the
    // section, so the record outlives a rebuild of the lists during the load.
    if (section->SectionObjectiveName.empty())
        LoadSectionInfo(section->sectionOrder, Unbound([section, onReady = onReady.Pinned()] { onReady(*section); }));
    else
        onReady(*section);
}

// A failed load leaves the unknown cat as its mark, while a record still waiting for its first
// load has an empty image and is not fetched here. When nothing is fetched, onLoaded is not
// called.
void SectionManager::RefetchFailedSection(const SectionPtr& section, const Action& onLoaded) {
    // The empty section past the lists has no asset of its own.
    const bool hasFailed = UnknownCatSprite() && section->catImage == UnknownCatSprite() && section->sectionId != 0;
    if (hasFailed && !AssetBundleDownloader::IsMissing(Format("section_{}", section->sectionId)))
        DownloadCurrentSection(*section, onLoaded, {});
}

} // namespace lanternook
