#pragma once

// The countdowns of a level, and what pauses them. Each kind of game has its own four timer events: the time has
// changed, runs low, has run out, and is to be extended.

#include "game/foundation/events/event_key.h"

namespace lanternook {

struct InGameTimerChangedEventParameters {
    /// In seconds.
    int remainigTime = 0;
};
struct InGameTimerChangedEvent : EventKey<InGameTimerChangedEventParameters> {};
struct InGameTimerWarningEvent : EventKey<> {};
struct InGameTimerFinishedEvent : EventKey<> {};
struct InGameTimerIncreaseEvent : EventKey<> {};

using DailyTimerChangedEventParameters = InGameTimerChangedEventParameters;
struct DailyTimerChangedEvent : EventKey<DailyTimerChangedEventParameters> {};
struct DailyTimerWarningEvent : EventKey<> {};
struct DailyTimerFinishedEvent : EventKey<> {};
struct DailyTimerIncreaseEvent : EventKey<> {};

using HardLevelTimerChangedEventParameters = InGameTimerChangedEventParameters;
struct HardLevelTimerChangedEvent : EventKey<HardLevelTimerChangedEventParameters> {};
struct HardLevelTimerWarningEvent : EventKey<> {};
struct HardLevelTimerFinishedEvent : EventKey<> {};
struct HardLevelTimerIncreaseEvent : EventKey<> {};

struct UnlimitedLifeCounterEditEventParameters {
    /// In seconds.
    int remainingTime = 0;
};
struct UnlimitedLifeCounterEditEvent : EventKey<UnlimitedLifeCounterEditEventParameters> {};
struct UnlimitedLifeCounterFinishedEvent : EventKey<> {};
struct UnlimitedLifeTutorialWillOpenEvent : EventKey<> {};

/// The settings or the hint popup cover the level.
struct GamePauseEvent : EventKey<> {};
struct GameContinueEvent : EventKey<> {};

} // namespace lanternook
