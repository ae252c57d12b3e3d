#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// Its panel is on screen.
struct MiniGameCreatedEvent : EventKey<> {};

} // namespace lanternook
