#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// `Remote()` holds the built-in defaults. Fired once, also when the backend could not start.
struct RemoteConfigInitializedEvent : EventKey<> {};

/// `Remote()` holds the fetched values. Fired at most once.
struct RemoteConfigFetchCompleteEvent : EventKey<> {};

} // namespace lanternook
