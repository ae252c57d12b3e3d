/*
 * Runs a popup's opening and closing: buttons are switched off, an animation plays, and its
 * callback finishes the work. The popup may be closed or reopened while an animation runs, so both
 * callbacks consult `_isOpen`, which is not set here.
 */
#include "game/foundation/popups/popup.h"

#include "engine/ui/button.h"
#include "game/foundation/popups/popup_animations.h"

namespace lanternook {
namespace {

void SetInteractableBelow(const Node& node, bool interactable) {
    if (auto* const button = node.FindComponent<Button>())
        button->interactable = interactable;
    for (int i = 0; i < node.ChildCount(); ++i)
        SetInteractableBelow(node.Child(i), interactable);
}

} // namespace

void IPopup::SetUp() {
    _animations = {New<PopupOpeningScaleAnimation>(GetNode()), New<PopupClosingScaleAnimation>(GetNode())};
    Initialize();
}

void IPopup::Open() {
    SetButtonsInteractable(false);
    // Comes before activation, so the popup is never shown with outdated content.
    Refresh();
    SetActive(true);
    _animations.openingAnimation->Play(Bind(&IPopup::FinishOpening));
}

void IPopup::FinishOpening() {
    // Closed while still opening: its buttons must stay off during the closing animation.
    if (!_isOpen)
        return;
    // Switches on every button below the node, so a popup can disable one again in the hook that
    // follows.
    SetButtonsInteractable(true);
    OnOpeningAnimationComplete();
}

void IPopup::Close() {
    SetButtonsInteractable(false);
    _animations.closingAnimation->Play(Bind(&IPopup::FinishClosing));
}

// It may have been opened again while it was closing, or by its own follow-up.
void IPopup::FinishClosing() {
    if (!_isOpen)
        SetActive(false);
    OnClosingAnimationComplete();
}

void IPopup::SetButtonsInteractable(bool interactable) {
    SetInteractableBelow(GetNode(), interactable);
}

void IPopup::CloseSelf() {
    Popups().ClosePopup(typeid(*this));
}

} // namespace lanternook
