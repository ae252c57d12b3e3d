#pragma once

#include "game/foundation/events/event_bus.h"

namespace lanternook {

/// Fires an event without a payload on the global bus. `&Announce<Event>` serves as an action.
template <class Event>
void Announce() {
    GlobalBus().Fire<Event>();
}

} // namespace lanternook
