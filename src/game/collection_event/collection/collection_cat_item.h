#pragma once

#include "engine/ui/image.h"
#include "game/collection_event/collection/collection_cats.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

class Animator;

/// One cell of the album: a cat's portrait, or the place where it still hides. It keeps no section, since a fetch
/// replaces those, and looks its cat up whenever it needs it.
class CollectionCatItem final : public Component {
public:
    /// May be called again, for another cat. The cat's card opens under `catInfoPopupParent`.
    void InitializeCatItem(CatKind kind, int index, const Ref<Node>& catInfoPopupParent);
    void SetCatItemProperty();

    void Describe(Fields& fields) override;

private:
    /// Nothing when it is not owned, or no longer listed.
    std::optional<CollectionCat> OwnedCat() const;
    void ShowCat(const CollectionCat& cat);
    Routine AwaitPackage();
    void CatClicked();

    Ref<Node> _portrait;
    Ref<Image> _catImage;
    Ref<ZorlaTMPText> _catNameText;
    Ref<Node> _catIndicatorObject;
    Ref<Node> _catAdditionalIcon;
    Ref<Animator> _hidingCat;

    CatKind _kind = CatKind::Normal;
    int _index = 0;
    Ref<Node> _catInfoPopupParent;
};

using LegendaryCollectionCatItem = CollectionCatItem;
using EpicCollectionCatItem = CollectionCatItem;

} // namespace lanternook
