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
};
struct RocketUsedEvent : EventKey<RocketUsedEventParameters> {};

struct RocketCatFoundEventParameter {
    Ref<Cat> cat;
    bool isLastCat = false;
};
/// At the launch, so that the find is saved even if the game is closed during the flight.
struct RocketCatFoundEvent : EventKey<RocketCatFoundEventParameter> {};
struct RocketStartedFlyingEvent : EventKey<> {};
struct RocketHitEvent : EventKey<> {};

} // namespace lanternook
