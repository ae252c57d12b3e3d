#pragma once

#include "game/collection_event/collection/collection_cats.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class RecyclingGrid;

/// One kind of cat in the album: its tab, and the page of cells that the tab opens.
class CollectionTab final : public Component {
public:
    /// Shows the lock and the badge, or not, as things stand.
    void Refresh(bool hasNewCat);
    /// Why it will not open, or nothing if it will.
    std::optional<std::string> Refusal() const;
    /// Also fills the page, whose cats' cards open under `cardParent`.
    void Select(const Ref<Node>& cardParent);
    void Deselect() { ShowSelected(false); }

    void Describe(Fields& fields) override;

    CatKind kind = CatKind::Normal;
    Ref<ZorlaButton> button;
    // How the album dresses while this tab is open.
    Color topHubColor;
    Sprite lowerHubSprite;
    Sprite counterIcon;

private:
    bool LooksLocked() const;
    void ShowSelected(bool isSelected);
    void FillCell(Node& cell, int index);

    Ref<RecyclingGrid> _page;
    Ref<Node> _selectedLook;
    Ref<Image> _buttonBgImage;
    Sprite _activeButtonSprite;
    Sprite _deActiveButtonSprite;
    Ref<ZorlaTMPText> _buttonText;
    Ref<Node> _lockImage;
    Ref<Node> _indicator;

    Ref<Node> _cardParent;
};

} // namespace lanternook
