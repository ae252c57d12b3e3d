#pragma once

#include "engine/ui/button.h"
#include "game/foundation/events/subscriptions.h"

namespace lanternook {

/// Dims the screen behind popups that do not cover it. The panel is simply on or off: closing any such popup hides it,
/// even with another still open.
class FadePanelController final : public Object {
public:
    FadePanelController(const Ref<Node>& fadePanel, Button& fadePanelButton);
    void Destruct() { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

} // namespace lanternook
