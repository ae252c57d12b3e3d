/*
 * Fills one album cell from the player's progress and opens the cat's card on a tap.
 * InitializeCatItem stores which cat the cell stands for and has to come first; SetCatItemProperty
 * then shows either the portrait or the hiding place. OwnedCat looks the cat up afresh at each
 * use, so a cell whose section has no name yet can poll until the name is there and then draw
 * itself again.
 */
#include "game/collection_event/collection/collection_cat_item.h"

#include "engine/ui/animator.h"
#include "game/collection_event/collection/cat_info_popup.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<CollectionCatItem> Types;

/// In degrees. Portraits are stuck in by hand, so no two neighbours lie alike.
constexpr std::array Tilts{2.f, -1.5f, 1.f, -2.f, 1.5f, -1.f, -2.5f};
/// The fraction of a bob by which each hiding cat lags behind the one before.
constexpr float PeekLag = 0.37f;
constexpr Seconds PackageCheckInterval{0.25f};

struct Placement {
    Vec2 position;
    Vec2 size;
};

// A normal cat's frame is fixed, a legendary section supplies only the size, and an epic one the
// position as well.
Placement PicturePlacement(CatKind kind, const Section& section) {
    switch (kind) {
    case CatKind::Normal: return {{0, 0.2f}, {410.4f, 410.4f}};
    case CatKind::Legendary: return {{0, 56.5f}, section.catCollectionHolderSizeDelta};
    default: return {section.catCollectionHolderPosition, section.catCollectionHolderSizeDelta};
    }
}

// An empty header text is taken to mean that the section's content is not there yet.
bool HasArrived(const Section& section) {
    return !section.catHeaderString.empty();
}

} // namespace

void CollectionCatItem::InitializeCatItem(CatKind kind, int index, const Ref<Node>& catInfoPopupParent) {
    _kind = kind;
    _index = index;
    _catInfoPopupParent = catInfoPopupParent;
    // The seven tilts repeat: index 9 takes entry 2, which is 1 degree.
    _portrait->SetRotation(Tilts[index % Tilts.size()]);
    // Only the fraction is kept, so that the phase stays below 1: index 3 gives 1.11 and so about
    // 0.11.
    _hidingCat->phase = std::fmod(float(index) * PeekLag, 1.f);
}

void CollectionCatItem::SetCatItemProperty() {
    // Ends a wait left by an earlier call, which would otherwise run on beside a new one.
    StopRoutines();
    const std::optional<CollectionCat> cat = OwnedCat();
    _portrait->SetActive(cat.has_value());
    _catAdditionalIcon->SetActive(!cat);
    if (!cat)
        return;
    ShowCat(*cat);
    if (!HasArrived(*cat->section))
        StartRoutine(AwaitPackage());
}

void CollectionCatItem::Describe(Fields& fields) {
    fields("portrait", _portrait);
    fields("catImage", _catImage);
    fields("catNameText", _catNameText);
    fields("catIndicatorObject", _catIndicatorObject);
    fields("catAdditionalIcon", _catAdditionalIcon);
    fields("hidingCat", _hidingCat);
    fields.Handle("CatClicked", Bind(&CollectionCatItem::CatClicked));
}

// The bounds test has to come before the element is read, as the list is rebuilt on each call and
// may be shorter than before.
std::optional<CollectionCat> CollectionCatItem::OwnedCat() const {
    const std::vector<CollectionCat> cats = GetCollectionCats(_kind);
    if (_index >= std::ssize(cats) || !cats[_index].isOwned)
        return std::nullopt;
    return cats[_index];
}

void CollectionCatItem::ShowCat(const CollectionCat& cat) {
    const Section& section = *cat.section;
    const Placement placement = PicturePlacement(_kind, section);
    _catImage->sprite = section.catImage ? section.catImage : SectionManager::UnknownCatSprite();
    _catImage->GetNode().SetAnchoredPosition(placement.position);
    _catImage->GetNode().SetSizeDelta(placement.size);
    _catNameText->SetText(std::string(SectionManager::CatName(section.catHeaderString)));
    _catIndicatorObject->SetActive(cat.IsNew());
}

// Waits before the first look, since SetCatItemProperty has only just checked. If the cat is no
// longer owned or listed, it ends without drawing.
Routine CollectionCatItem::AwaitPackage() {
    std::optional<CollectionCat> cat;
    do {
        co_await PackageCheckInterval;
        cat = OwnedCat();
    } while (cat && !HasArrived(*cat->section));
    if (cat)
        ShowCat(*cat);
}

void CollectionCatItem::CatClicked() {
    const std::optional<CollectionCat> cat = OwnedCat();
    if (!cat)
        return;
    // The badge is stored under catId for each kind, even where the card below is found by another
    // number.
    PlayerPrefsManager::SetCatCollectionIndicator(cat->catId, 0);
    _catIndicatorObject->Hide();

    const bool isEpic = _kind == CatKind::Epic;
    // FindSection looks an epic cat up by its section's order, so catId would not do here.
    Popups().OpenPopup<CatInfoPopup>({.catId = isEpic ? cat->section->sectionOrder : cat->catId,
                                      .isLegendary = _kind == CatKind::Legendary,
                                      .isEpic = isEpic},
                                     _catInfoPopupParent);
}

} // namespace lanternook
