#pragma once

#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

class Cat;

struct RocketHolderStatusEventParameter {
    bool rocketHolderStatus = false;
};
/// Says at a level's creation whether the rocket button is shown.
struct RocketHolderStatusEvent : EventKey<RocketHolderStatusEventParameter> {};
/// The rocket button has left, after the last rocket.
struct RocketHolderExitEvent : EventKey<> {};

struct RocketTutorialWillBeOpenedEvent : EventKey<> {};
struct RocketTutorialFinishedEvent : EventKey<> {};

struct RocketUsedEventParameters {
    bool isLastOne = false;
    GameType gameType = GameType::NORMAL;
    /// What the rocket button's counter shows: the stock before the volley, less the rockets that have taken off. The
    /// stored stock has lost the whole volley already.
    int rocketsShown = 0;
};
struct RocketUsedEvent : EventKey<RocketUsedEventParameters> {};

struct RocketCatFoundEventParameter {
    Ref<Cat> cat;
    bool isLastCat = false;
};
/// When a volley is decided, for each of its rockets, before any takes off: the find is stored then, with the rocket
/// that pays for it, and the flight only shows it. Its `CatFoundEvent` follows at the hit, marked as a rocket's.
struct RocketCatFoundEvent : EventKey<RocketCatFoundEventParameter> {};
struct RocketStartedFlyingEvent : EventKey<> {};
struct RocketHitEvent : EventKey<> {};

} // namespace lanternook
