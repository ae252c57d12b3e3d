/*
 * Ties the members of the event, redeem and sign-in records to their JSON names, which have to
 * match those in the defaults of remote_table.h and in the backend's values.
 */
#include "game/foundation/remote/service_configs.h"

#include "engine/data/json.h"

namespace lanternook {

void EventOnOffConfig::Describe(JsonFields& fields) {
    fields("blocked_events", BlockedEvents);
    fields("blocked_parameters", BlockedParameters);
}

void RedeemConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
}

void SignInConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("facebook_login", FacebookLogin);
    fields("google_login", GoogleLogin);
    fields("apple_login", AppleLogin);
}

} // namespace lanternook
