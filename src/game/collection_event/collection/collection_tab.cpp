/*
 * Shows one kind of cat in the album, as a tab button with its lock and badge and as a page of
 * cells. The album refreshes the tab first, asks for a refusal when it is tapped, and then selects
 * or deselects it. Selecting stores the card parent, shows the page and starts the grid, which
 * calls back to fill each cell.
 */
#include "game/collection_event/collection/collection_tab.h"

#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/ui/recycling_grid.h"
#include "game/collection_event/collection/collection_cat_item.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<CollectionTab> Types;

using Event = HardLevelEventManager;

constexpr float SelectedFontSize = 65;
constexpr float UnselectedFontSize = 50;

} // namespace

void CollectionTab::Refresh(bool hasNewCat) {
    _buttonBgImage->sprite = LooksLocked() ? _deActiveButtonSprite : _activeButtonSprite;
    _lockImage->SetActive(LooksLocked());
    _indicator->SetActive(hasNewCat);
}

// The epic tab opens on either of the two things that its lock waits for.
std::optional<std::string> CollectionTab::Refusal() const {
    // The text takes the number after the total: a total of 40 gives 41.
    if (kind == CatKind::Legendary && LooksLocked())
        return LocalizeWith("dailyUnlockLevelText", SectionManager::TotalLevel() + 1);
    // The lock picture needs both conditions, the refusal needs both to fail. A player at the
    // right level who has not done the tutorial sees the lock, but the tab opens.
    if (kind == CatKind::Epic && !Event::IsHardLevelEventEnableForUserLevel() && !Event::IsHardLevelEventTutorialDone())
        return Localization::Get("collectionEpicCatUnavailableKey");
    return std::nullopt;
}

void CollectionTab::Select(const Ref<Node>& cardParent) {
    // Stored before the grid starts, because FillCell passes it on to the cells.
    _cardParent = cardParent;
    _indicator->Hide();
    // The page has to be active before it is filled, so that cells can wait for pictures that are
    // still loading.
    ShowSelected(true);
    // The count is given as a function over the tab's kind, so it comes from the current list of
    // cats and not from a number fixed here.
    _page->Initialize({.count = Bind([this] { return static_cast<int>(GetCollectionCats(kind).size()); }),
                       .fill = Bind(&CollectionTab::FillCell)});
}

void CollectionTab::Describe(Fields& fields) {
    fields("kind", kind);
    fields("button", button);
    fields("topHubColor", topHubColor);
    fields("lowerHubSprite", lowerHubSprite);
    fields("counterIcon", counterIcon);
    fields("page", _page);
    fields("selectedLook", _selectedLook);
    fields("buttonBgImage", _buttonBgImage);
    fields("activeButtonSprite", _activeButtonSprite);
    fields("deActiveButtonSprite", _deActiveButtonSprite);
    fields("buttonText", _buttonText);
    fields("lockImage", _lockImage);
    fields("indicator", _indicator);
}

// Legendary stays locked while the stored legendary level is 0, and Epic until both of its
// conditions hold. Normal is not locked at all.
bool CollectionTab::LooksLocked() const {
    switch (kind) {
    case CatKind::Legendary: return PlayerPrefsManager::GetLegendaryLevel() == 0;
    case CatKind::Epic: return !Event::IsHardLevelEventEnableForUserLevel() || !Event::IsHardLevelEventTutorialDone();
    default: return false;
    }
}

// Page, highlight and font size change together here, so Select and Deselect cannot leave them at
// odds.
void CollectionTab::ShowSelected(bool isSelected) {
    _page->SetActive(isSelected);
    _selectedLook->SetActive(isSelected);
    _buttonText->fontSize = isSelected ? SelectedFontSize : UnselectedFontSize;
}

void CollectionTab::FillCell(Node& cell, int index) {
    auto& item = cell.GetComponent<CollectionCatItem>();
    // Kind, index and card parent go in first, as the call below takes no arguments and must work
    // from what the cell was told.
    item.InitializeCatItem(kind, index, _cardParent);
    item.SetCatItemProperty();
}

} // namespace lanternook
