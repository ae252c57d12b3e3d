/*
 * Keeps the menu's collection button and its news badge in step with the stored state. Refresh
 * switches the feature off while the new level logic is on, and sets the badge either way. The
 * method that sets the badge is also handed to the collection popup as a callback, so the badge
 * can be worked out again from the stored flag without a full Refresh.
 */
#include "game/collection_event/collection/collection_menu_feature.h"

#include "engine/scene/fields.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/decor/indicator_animations.h"
#include "game/home/menu/menu_controller.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

const ComponentTypes<CollectionMenuFeature> Types;

void CollectionMenuFeature::Refresh(MenuOpening) {
    SetActive(!SectionManager::IsNewLevelLogicEnable());
    collectionButtonParticle->Hide();
    SetCollectionButtonIndicator();
}

void CollectionMenuFeature::SetCollectionButtonIndicator() {
    const bool hasNews = PlayerPrefsManager::IsCollectionButtonIndicatorOn();
    _collectionButtonIndicator->SetActive(hasNews);
    // Prepare runs with or without news; only the shaking itself depends on it.
    const auto shake = New<IndicatorShakeAnimation>(_collectionButtonIndicator);
    shake->Prepare();
    if (hasNews)
        shake->Animate();
}

void CollectionMenuFeature::Describe(Fields& fields) {
    fields("collectionButtonParticle", collectionButtonParticle);
    fields("collectionButtonIndicator", _collectionButtonIndicator);
    fields.Handle("CollectionButtonClicked", Bind(&CollectionMenuFeature::CollectionButtonClicked));
}

void CollectionMenuFeature::CollectionButtonClicked() {
    CollectionProgressManager::OpenCollectionPopup(Menu().PopupHolder(),
                                                   Bind(&CollectionMenuFeature::SetCollectionButtonIndicator));
}

} // namespace lanternook
