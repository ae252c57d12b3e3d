#pragma once

#include "engine/data/json_value.h"

namespace lanternook {

class JsonFields;

/// What is kept out of analytics. Names are joined by "," and matched exactly.
struct EventOnOffConfig {
    std::string BlockedEvents;
    /// By event.
    OrderedMap<Json> BlockedParameters;

    void Describe(JsonFields& fields);
};

/// Whether the settings offer to redeem a code.
struct RedeemConfig {
    bool IsActive = false;

    void Describe(JsonFields& fields);
};

/// Whether the settings offer to save progress, and with which accounts.
struct SignInConfig {
    bool IsActive = false;
    bool FacebookLogin = false;
    bool GoogleLogin = false;
    bool AppleLogin = false;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
