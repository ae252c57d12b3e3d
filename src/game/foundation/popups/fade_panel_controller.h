#pragma once

#include "engine/ui/button.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// Dims the screen behind popups that do not cover it. It follows the open popups: it is shown while any such popup is
/// open, and lies right under the topmost of them, so that whatever is under that one stands back and takes no tap. A
/// popup that closes leaves the dim of those still open as it was.
class FadePanelController final : public Object {
public:
    FadePanelController(const Ref<Node>& fadePanel, Button& fadePanelButton);
    void Destruct() { _subscriptions.Clear(); }

private:
    void FollowOpenPopups();

    Ref<Node> _fadePanel;
    std::shared_ptr<IAnimation> _openingAnimation;
    std::shared_ptr<IAnimation> _closingAnimation;
    Subscriptions _subscriptions;
};

} // namespace lanternook
