#pragma once

#include "engine/scene/component.h"
#include "game/foundation/events/subscriptions.h"

#include <string>

namespace lanternook {

/// Passes the token for push messages on to the attribution service. The messages themselves are of no use to the game.
class FirebaseCloudMessagingManager : public Component {
private:
    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void OnTokenReceived(const std::string& token);

    Subscriptions _subscriptions;
};

} // namespace lanternook
