#pragma once

#include "engine/core/object.h"
#include "game/foundation/events/subscriptions.h"

#include <string>

namespace lanternook {

/// Passes the token for push messages on to the attribution service. The messages themselves are of no use to the game.
class FirebaseCloudMessagingManager : public Object {
public:
    FirebaseCloudMessagingManager();
    void Destruct() { _subscriptions.Clear(); }

private:
    void OnTokenReceived(const std::string& token);

    Subscriptions _subscriptions;
};

} // namespace lanternook
