/*
 * Offers to share a cat's picture and stores whether to ask again. Close runs closeAction ahead of
 * the base class's closing, the share button closes before it shares, and the toggle stores its
 * choice at once without closing.
 */
#include "game/collection_event/hard_level_event/popups/share_popup.h"

#include "game/foundation/prefs/player_prefs_manager.h"

namespace lanternook {

const ComponentTypes<SharePopup> Types;

void SharePopupView::Describe(Fields& fields) {
    fields("catImage", catImage);
    fields("shareButton", shareButton);
    fields("dontShowButton", dontShowButton);
    fields("tickIconObject", tickIconObject);
}

void SharePopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("ShareButtonClicked", Bind(&SharePopup::ShareButtonClicked));
    fields.Handle("OnDontShowToggleClicked", Bind(&SharePopup::OnDontShowToggleClicked));
    fields.Handle("OnCloseButtonClicked", Bind([this] {
                      // The button stays live while the popup closes.
                      if (IsOpen())
                          CloseSelf();
                  }));
}

void SharePopup::Refresh() {
    _view.catImage->sprite = _properties.catSprite;
    _view.tickIconObject->Hide();
}

void SharePopup::Close() {
    _properties.closeAction();
    Popup::Close();
}

// The view has no reference to the close button, so it is not switched here and its handler checks
// IsOpen instead.
void SharePopup::SetButtonsInteractable(bool interactable) {
    _view.shareButton->interactable = interactable;
    _view.dontShowButton->interactable = interactable;
}

void SharePopup::ShareButtonClicked() {
    CloseSelf();
    _properties.shareAction();
}

void SharePopup::OnDontShowToggleClicked() {
    // Read before the change, as it decides both results: while asking is on, a tap stores 0 and
    // shows the tick; the next tap stores 1 and hides it.
    const bool wasAsking = PlayerPrefsManager::IsSharePopupAvailable();
    PlayerPrefsManager::SetSharePopupStatus(wasAsking ? 0 : 1);
    _view.tickIconObject->SetActive(wasAsking);
}

} // namespace lanternook
