#pragma once

#include "game/home/menu/menu_feature.h"

namespace lanternook {

/// The home screen's way to the collection, with a badge while it holds something new.
class CollectionMenuFeature final : public MenuFeature {
public:
    void Refresh(MenuOpening opening) override;
    void SetCollectionButtonIndicator();

    void Describe(Fields& fields) override;

    /// Bursts when a cat lands in the button.
    Ref<Node> collectionButtonParticle;

private:
    void CollectionButtonClicked();

    Ref<Node> _collectionButtonIndicator;
};

} // namespace lanternook
