#pragma once

#include "game/foundation/events/event_key.h"

#include <string>

namespace lanternook {

struct SignInEventParameters {
    std::string platform;
    std::string id;
};
/// The player has signed in, and who they are has been stored.
struct SignInEvent : EventKey<SignInEventParameters> {};

/// The account is gone from the server. The stored data are wiped right after this.
struct DeleteAccountSuccessEvent : EventKey<> {};

} // namespace lanternook
