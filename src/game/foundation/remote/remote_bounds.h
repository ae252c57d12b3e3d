#pragma once

#include "engine/data/json.h"

#include <limits>

namespace lanternook {

// What remote values of each kind can mean. A slip of the finger in the backend's console (a sign, a few zeros too
// many) must not hang the game or lock the player out; values outside these keep their built-in ones.

/// A level number. 0 and 1 both mean from the start, and the largest is beyond any player.
inline constexpr Meant ALevel = Meant::Count(1'000'000);
/// How often something is shown or may be used.
inline constexpr Meant AFewTimes = Meant::Count(1000);
/// Of what an offer or a gift hands out.
inline constexpr Meant AnAmount = Meant::Count(100'000);
/// Lives of a game. Without one the first miss would fail it.
inline constexpr Meant Lives = Meant::Positive(100);
/// A clock that runs down, in seconds: at 0 it would be over before it began.
inline constexpr Meant ARunningClock = Meant::Positive(7 * 24 * 3600);
/// A wait in seconds, where 0 is at once.
inline constexpr Meant AWait = Meant::Count(7 * 24 * 3600);
/// An offer's repeat: -1 for every level, 0 for the first showing only, else every n-th level.
inline constexpr Meant ARepeat = Meant::Between(-1, 1'000'000);
/// An hour of a day, where 24 is its end.
inline constexpr Meant AnHour = Meant::Between(0, 24);
/// The picture's scale, in percent.
inline constexpr Meant AZoom = Meant::Between(10, 1000);
/// An id that names something in the content, or a version of it.
inline constexpr Meant AnId = Meant::Count(std::numeric_limits<int>::max());

} // namespace lanternook
