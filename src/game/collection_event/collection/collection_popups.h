#pragma once

#include "game/collection_event/collection/collection_cats.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class CollectionTab;
class RewardTrackTutorial;
class RewardTrackView;

struct CollectionPopupView {
    Ref<Image> bg;
    Ref<Image> topUIHubImage;
    Ref<Image> lowerUIHubImage;
    Ref<Image> counterIcon;
    /// Counts the cats of whichever tab is open.
    Ref<ZorlaTMPText> catFoundText;
    std::vector<Ref<CollectionTab>> tabs;
    Ref<ZorlaButton> closeButton;

    void Describe(Fields& fields);
};

struct CollectionPopupProperties {
    /// Runs as the popup closes, for the caller to refresh its button's badge.
    Action collectionButtonIndicatorStatusAction = nullptr;
    bool isMenuPopup = true;
};

/// The album: a page of cats for each tab that its template has.
class CollectionAlbum : public Popup<CollectionPopupView, CollectionPopupProperties> {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void Refresh() override;
    virtual bool LightsTabBadge(const CollectionCat& cat) const { return cat.IsNew(); }

private:
    void Open() override;
    void Close() override;
    void SetButtonsInteractable(bool interactable) override;
    void TabClicked(CollectionTab& tab);
    void SelectTab(CatKind kind);
};

/// The album under its reward track, which pays out, starts over when all is claimed, and explains itself once.
class CollectionAlbumWithTrack : public CollectionAlbum {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnOpeningAnimationComplete() override;
    void SetCollectionRewardItems();
    void RewardClaimAction(int milestone);

    Ref<RewardTrackView> _rewardTrack;
    Ref<RewardTrackTutorial> _trackTutorial;
};

class CollectionPopup final : public CollectionAlbum {};

class CollectionProgressPopup final : public CollectionAlbumWithTrack {
    /// Goes by the stored badge alone, whether or not the cat is owned.
    bool LightsTabBadge(const CollectionCat& cat) const override;
};

class CollectionProgressWithEpicCatPopup final : public CollectionAlbumWithTrack {};

} // namespace lanternook
