#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// The reward bar of the level-end panel begins to fill.
struct ProgressBarFillAnimationStarted : EventKey<> {};
/// A won cat has landed in the collection button.
struct CatCollectionMovementAnimationCompletedEvent : EventKey<> {};

} // namespace lanternook
