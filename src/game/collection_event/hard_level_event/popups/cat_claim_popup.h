#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/cat_holder/cat_card.h"

namespace lanternook {

struct CatClaimPopupProperties {
    // Both run once the card has closed.
    Action closeAction;
    Action collectionCatMovementAnimationAction;
    /// Without one, the card shows a stranger.
    SectionPtr claimedCatSection;
    bool isNormalCat = false;
};

struct CatClaimPopupView {
    Ref<CatCard> card;
    Ref<Image> shareButtonBgImage;
    Sprite redCircleButtonSprite;
    Sprite hardLevelCircleButtonSprite;
    Ref<Node> sharePopupFadePanel;

    void Describe(Fields& fields);
};

/// The card of the cat at the top of the event's track, from which the player can share its picture.
class CatClaimPopup final : public Popup<CatClaimPopupView, CatClaimPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnClosingAnimationComplete() override;
    void SetButtonsInteractable(bool interactable) override;
    void OpenCatHolder() const;
    void OnTapToClaimClicked();
    void ShareButtonClicked();
    void Share() const;

    SectionPtr _catSection;
};

} // namespace lanternook
