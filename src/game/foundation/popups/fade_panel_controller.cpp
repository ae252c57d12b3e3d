/*
 * Shows, hides and moves the dimming panel as popups open and close. Both popup events lead to one
 * method, which does not care which popup changed but asks the popup manager for the topmost
 * dimmed one. The panel's button closes the popup opened last.
 */
#include "game/foundation/popups/fade_panel_controller.h"

#include "engine/scene/node.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/popups/popup_animations.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/popups/popup_manager.h"

namespace lanternook {
namespace {

// Switches the node on or off at once, with nothing spread over time.
template <bool IsShown>
class FadePanelAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Animate() override { _view->SetActive(IsShown); }
};

using FadePanelOpeningAnimation = FadePanelAnimation<true>;
using FadePanelClosingAnimation = FadePanelAnimation<false>;

} // namespace

FadePanelController::FadePanelController(const Ref<Node>& fadePanel, Button& fadePanelButton)
    : _fadePanel(fadePanel), _openingAnimation(New<FadePanelOpeningAnimation>(fadePanel)),
      _closingAnimation(New<FadePanelClosingAnimation>(fadePanel)) {
    _subscriptions.Add<PopupOpenedEvent>(Bind(&FadePanelController::FollowOpenPopups));
    _subscriptions.Add<PopupClosedEvent>(Bind(&FadePanelController::FollowOpenPopups));
    // Captures nothing of this controller, so it can stay on the button after `Destruct`, which
    // does not remove it.
    fadePanelButton.clicked.Add([] { Popups().CloseLastOpenedPopup(); });
}

void FadePanelController::FollowOpenPopups() {
    const IPopup* const dimmed = Popups().TopmostDimmedPopup();
    if (!dimmed) {
        _closingAnimation->Play();
        return;
    }
    // Last among the popups' siblings first, so that the popup's own place does not move while the panel leaves it.
    const Node& popup = dimmed->GetNode();
    _fadePanel->SetParent(Ref(*popup.Parent()));
    _fadePanel->SetAsLastSibling();
    // Taking the popup's index pushes the popup up by one. With popups at 0, 1 and 2 and the panel
    // at 3, dimming for popup 1 puts the panel at 1 and that popup at 2.
    _fadePanel->SetSiblingIndex(popup.SiblingIndex());
    _openingAnimation->Play();
}

} // namespace lanternook
