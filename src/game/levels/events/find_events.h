#pragma once

// Finds, wrong moves, and the praise for them.

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"

#include <string>

namespace lanternook {

class Cat;

struct CatFoundEventParameters {
    Ref<Cat> cat;
    bool isLastCat = false;
    GameType gameType = GameType::NORMAL;
    /// A rocket's hit, whose find was stored and counted when its volley was decided.
    bool isRocketHit = false;
};
/// A tap or a rocket found a cat, in any level but a daily one.
struct CatFoundEvent : EventKey<CatFoundEventParameters> {};
struct DailyCatFoundEvent : EventKey<CatFoundEventParameters> {};

struct CatChangedEventParameter {};
/// Declared with the other keys of a cat; nothing fires or hears it yet.
struct CatChangedEvent : EventKey<CatChangedEventParameter> {};

struct WrongMoveEventProperties {
    /// The world point of the tap.
    Vec2 targetPosition;
};
struct WrongMoveEvent : EventKey<WrongMoveEventProperties> {};

struct CatFoundStreakEventParameter {
    /// The finds that this event is the first to announce.
    int NewFinds() const { return streakCount == ShortestStreak ? ShortestStreak : 1; }

    static constexpr int ShortestStreak = 3;

    int streakCount = 0;
    /// Shown as a rocket lands. It was counted when the rocket's volley was decided, by `RocketStreakDecidedEvent`.
    bool isRocketHit = false;
};
/// Fired for the third quick find in a row, and for each one after it.
struct CatFoundStreakEvent : EventKey<CatFoundStreakEventParameter> {};
/// A rocket's find that makes a streak, when its volley is decided and stored. Its `CatFoundStreakEvent` follows at the
/// hit.
struct RocketStreakDecidedEvent : EventKey<CatFoundStreakEventParameter> {};

struct CatFoundCongratulationEventParameter {
    Ref<Cat> targetCat;
    Color textColor;
    /// In degrees.
    float rotation = 0;
    /// The localisation key of the text.
    std::string stringKey;
};
struct CatFoundCongratulationEvent : EventKey<CatFoundCongratulationEventParameter> {};

struct BlackCatFoundEventParameters {
    Ref<Cat> blackCat;
};
struct BlackCatFoundEvent : EventKey<BlackCatFoundEventParameters> {};
struct FindCatTrailParticleReachedGoalTextEvent : EventKey<> {};

} // namespace lanternook
