#include "game/foundation/popups/fade_panel_controller.h"

#include "engine/scene/node.h"
#include "game/foundation/popups/popup_animations.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/popups/popup_manager.h"

namespace lanternook {
namespace {

template <bool IsShown>
class FadePanelAnimation final : public ViewAnimation {
public:
    using ViewAnimation::ViewAnimation;
    void Animate() override { _view->SetActive(IsShown); }
};

using FadePanelOpeningAnimation = FadePanelAnimation<true>;
using FadePanelClosingAnimation = FadePanelAnimation<false>;

auto PlayUnlessFullscreen(std::shared_ptr<IAnimation> animation) {
    return [animation = std::move(animation)](const auto& popup) {
        if (!popup.isFullscreen)
            animation->Play();
    };
}

} // namespace

FadePanelController::FadePanelController(const Ref<Node>& fadePanel, Button& fadePanelButton) {
    _subscriptions.Add<PopupOpenedEvent>(Bind(PlayUnlessFullscreen(New<FadePanelOpeningAnimation>(fadePanel))));
    _subscriptions.Add<PopupClosedEvent>(Bind(PlayUnlessFullscreen(New<FadePanelClosingAnimation>(fadePanel))));
    fadePanelButton.clicked.Add([] { Popups().CloseLastOpenedPopup(); });
}

} // namespace lanternook
