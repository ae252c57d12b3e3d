#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// Between these two the home screen takes no taps.
struct MenuLockButtonsEvent : EventKey<> {};
struct MenuUnlockButtonsEvent : EventKey<> {};

} // namespace lanternook
