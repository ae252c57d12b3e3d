/*
 * Shows the card of a claimed cat, lets the player share its picture, and closes on a tap. Refresh
 * fills the card from the properties and sets the section that every later step reads. The opening
 * animation then opens the cat holder, and the end of the closing animation runs the caller's two
 * actions. Sharing happens either at once or through a second popup, opened over a fade panel.
 */
#include "game/collection_event/hard_level_event/popups/cat_claim_popup.h"

#include "game/collection_event/hard_level_event/popups/share_popup.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/constants.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/share_manager.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/decor/indicator_animations.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

// Being const at namespace scope, this name is private to the source file, so others can have a
// Types of their own.
const ComponentTypes<CatClaimPopup> Types;

void CatClaimPopupView::Describe(Fields& fields) {
    fields("card", card);
    fields("shareButtonBgImage", shareButtonBgImage);
    fields("redCircleButtonSprite", redCircleButtonSprite);
    fields("hardLevelCircleButtonSprite", hardLevelCircleButtonSprite);
    fields("sharePopupFadePanel", sharePopupFadePanel);
}

void CatClaimPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OnTapToClaimClicked", Bind(&CatClaimPopup::OnTapToClaimClicked));
    fields.Handle("ShareButtonClicked", Bind(&CatClaimPopup::ShareButtonClicked));
}

void CatClaimPopup::Initialize() {
    _animations = {New<CatClaimPopupOpeningAnimation>(_view.card, Bind(&CatClaimPopup::OpenCatHolder)),
                   New<CatClaimPopupClosingAnimation>(_view.card)};
}

void CatClaimPopup::Refresh() {
    CatCard& card = *_view.card;
    // The rest of the class uses the section without testing it, so a missing one is replaced here
    // by the empty section.
    _catSection = _properties.claimedCatSection ? _properties.claimedCatSection : SectionManager::EmptySection();
    // What an earlier showing may have left visible is hidden first: this panel here, and the
    // share indicator further down.
    _view.sharePopupFadePanel->Hide();
    card.catHolder->SetCatRibbonSprite(_properties.isNormalCat);
    card.ShowCat(*_catSection, _catSection->catInfoString);

    _view.shareButtonBgImage->sprite =
        _properties.isNormalCat ? _view.redCircleButtonSprite : _view.hardLevelCircleButtonSprite;
    card.shareButton->SetActive(Remote().ShareParameter);
    card.shareButtonIndicator->Hide();
    if (Remote().ShareParameter && PlayerPrefsManager::IsShareButtonIndicatorOn())
        New<IndicatorShakeAnimation>(card.shareButtonIndicator)->Play();
}

// The card's animations say when it can be claimed, and its story can be hurried while it opens.
void CatClaimPopup::SetButtonsInteractable(bool interactable) {
    _view.card->shareButton->interactable = interactable;
}

void CatClaimPopup::OnClosingAnimationComplete() {
    _properties.closeAction();
    _properties.collectionCatMovementAnimationAction();
}

void CatClaimPopup::OpenCatHolder() const {
    _view.card->catHolder->CloseCatProgressInfo();
    _view.card->catHolder->Open();
    PlaySound(SoundType::CAT_CLAIM);
}

// While the share popup is open, a tap closes only that popup, and it takes a second tap to close
// the card. The share popup may not exist yet, hence the test for null.
void CatClaimPopup::OnTapToClaimClicked() {
    const SharePopup* sharePopup = Popups().GetPopup<SharePopup>();
    if (sharePopup && sharePopup->IsOpen())
        Popups().ClosePopup<SharePopup>();
    else
        CloseSelf();
}

void CatClaimPopup::ShareButtonClicked() {
    // The first press clears the stored flag, whether or not the player goes on to share, so
    // Refresh does not shake the indicator the next time.
    PlayerPrefsManager::SetShareButtonIndicator(0);
    _view.card->shareButtonIndicator->Hide();
    if (!PlayerPrefsManager::IsSharePopupAvailable()) {
        Share();
        return;
    }
    // The panel shown here is hidden again by the share popup's closeAction, so the two have to
    // stay paired. The popup is placed under the card's parent, beside the card and not inside it.
    _view.sharePopupFadePanel->Show();
    Popups().OpenPopup<SharePopup>({.catSprite = _catSection->catImage,
                                    .shareAction = Bind(&CatClaimPopup::Share),
                                    .closeAction = _view.sharePopupFadePanel->Bind(&Node::Hide)},
                                   GetNode().Parent());
}

void CatClaimPopup::Share() const {
    // The cat's name serves twice: a cat called Momo is shared as Momo.png, and the same name
    // fills the localized text.
    const std::string& name = _catSection->catHeaderString;
    ShareManager::Share({.texture = _catSection->catImage,
                         .textureFileName = name + ".png",
                         .subject = std::string(Constants::SHARE_SUBJECT),
                         .context = LocalizeWith("shareSubjectText", name),
                         .url = Constants::SHARE_URL(),
                         .catID = _catSection->sectionId});
}

} // namespace lanternook
