/*
 * Carries one section from its asset into its records. Start picks the source: a normal section
 * that is local, or any under the new level system, goes through the addressables, and the others
 * are downloaded. A local load that fails turns to the download as well. The paths end in Fill,
 * which copies the cat and texts, or in Fail, which puts in the unknown cat, and each then tells
 * the caller. Lists can be rebuilt while a load is out, so the records to fill are looked up when
 * it ends.
 */
#include "game/levels/sections/section_load.h"

#include "engine/core/console.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/asset_bundle_downloader.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

constexpr std::string_view Tag = "Asset Bundle";

void Copy(const SectionInfo& info, Section& section) {
    section.catImage = info.catHeroImage;
    // The language is the one current when the asset arrives, not when the load was started.
    section.catHeaderString = info.GetSectionHeaderText();
    section.catInfoString = info.GetSectionInfoText();
    section.SectionObjectiveName = info.GetSectionObjectiveName();
    section.catHolderPosition = info.CatHolderPosition;
    section.catHolderSizeDelta = info.CatHolderSizeDelta;
    section.catCollectionHolderPosition = info.CatCollectionHolderPosition;
    section.catCollectionHolderSizeDelta = info.CatCollectionHolderSizeDelta;
}

// Normal and legendary orders count from 1 and their lookups from 0. Epic orders already count
// from 0, so they pass unchanged.
SectionPtr Listed(SectionLoad::Kind kind, int sectionOrder) {
    switch (kind) {
    case SectionLoad::Kind::NormalSection: return SectionManager::GetSectionWithSectionId(sectionOrder - 1);
    case SectionLoad::Kind::LegendarySection:
        return SectionManager::GetLegendarySectionWithSectionOrder(sectionOrder - 1);
    default: return SectionManager::GetEpicSectionWithSectionOrder(sectionOrder);
    }
}

} // namespace

SectionLoad::SectionLoad(Kind kind, SectionPtr section, const Action& onLoaded, const Action& onFailed)
    : _kind(kind), _section(std::move(section)), _onLoaded(onLoaded.Pinned()), _onFailed(onFailed.Pinned()) {}

bool SectionLoad::IsLocal(const Section& normalSection) {
    return normalSection.sectionId <= SectionManager::LocalSectionCount;
}

void SectionLoad::Start() {
    if (_kind == Kind::NormalSection && SectionManager::IsNewLevelLogicEnable()) {
        // No download stands behind this load: if it fails, the section gets the unknown cat.
        AddressableManager::LoadAssetGameObjectAgain(AssetName(), Bind(&SectionLoad::Fill), Bind(&SectionLoad::Fail));
    } else if (_kind == Kind::NormalSection && IsLocal(*_section)) {
        Console::Log("[SectionManager] -> Loading local " + AssetName());
        AddressableManager::LoadAssetGameObjectAgain(AssetName(), Bind(&SectionLoad::OnLocalLoaded),
                                                     Bind(&SectionLoad::OnLocalFailed));
    } else {
        Download();
    }
}

std::string SectionLoad::AssetName() const {
    // An epic asset is named by order, not id: the epic section of order 3 has the id 100003 but
    // loads "sectionepic_3".
    return _kind == Kind::EpicSection ? Format("sectionepic_{}", _section->sectionOrder)
                                      : Format("section_{}", _section->sectionId);
}

void SectionLoad::Download() {
    if (_kind == Kind::NormalSection)
        HalvoLog::Log("[SectionManager] -> Downloading from AssetBundle: " + AssetName(), Tag);
    AssetBundleDownloader::DownloadAssetBundle(AssetName(), Bind(&SectionLoad::OnDownloaded),
                                               Bind(&SectionLoad::OnDownloadFailed), std::string(EnumName(_kind)));
}

void SectionLoad::OnLocalLoaded(const ContentTemplate& content) {
    Console::Log("[SectionManager] -> Local load SUCCESS for " + AssetName());
    Fill(content);
}

void SectionLoad::OnLocalFailed() {
    Console::Warning("[SectionManager] -> Local load FAILED for " + AssetName());
    Download();
}

void SectionLoad::OnDownloaded(const ContentTemplate& content) {
    if (_kind == Kind::NormalSection)
        HalvoLog::Log("[SectionManager] -> AssetBundle SUCCESS for " + AssetName(), Tag);
    Fill(content);
}

void SectionLoad::OnDownloadFailed() {
    if (_kind == Kind::NormalSection)
        HalvoLog::WarningLog("[SectionManager] -> AssetBundle FAILED for " + AssetName(), Tag);
    Fail();
}

void SectionLoad::Fill(const ContentTemplate& content) {
    // The records are filled before the event and the callback, so whoever hears of the load finds
    // the new cat and texts in them.
    for (const SectionPtr& record : Records())
        Copy(*content.section, *record);
    if (_kind == Kind::NormalSection)
        GlobalBus().Fire<SectionInfoUpdatedEvent>();
    _onLoaded();
}

void SectionLoad::Fail() {
    // A record that already has a cat keeps it, so a reload that fails, such as after a change of
    // language, does not lose the picture.
    for (const SectionPtr& record : Records())
        if (!record->catImage)
            record->catImage = SectionManager::UnknownCatSprite();
    _onFailed();
}

// A fetch may have rebuilt the list meanwhile. The record that took this one's place is filled too, unless it is now
// another cat.
std::vector<SectionPtr> SectionLoad::Records() const {
    // The order finds the place and the id confirms the cat: if order 3 held id 7 and now holds id
    // 9, the listed record is left alone.
    const SectionPtr listed = Listed(_kind, _section->sectionOrder);
    if (listed && listed != _section && listed->sectionId == _section->sectionId)
        return {_section, listed};
    // The original record is filled even when it has left the list, since a panel may still be
    // showing it.
    return {_section};
}

} // namespace lanternook
