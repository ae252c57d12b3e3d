#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// A won cat has landed in the collection button.
struct CatCollectionMovementAnimationCompletedEvent : EventKey<> {};

} // namespace lanternook
