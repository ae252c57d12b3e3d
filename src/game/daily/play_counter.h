#pragma once

#include "engine/core/delegate.h"
#include "engine/data/ordered_map.h"
#include "game/foundation/events/event_key.h"

#include <algorithm>
#include <string>

namespace lanternook {

/// What the daily quest and the daily tasks count.
enum class PlayDeed { LevelCompleted, CatFound, QuickFind };

/// What one count added to a stored progress: the progress's key, and how much.
struct PlayCounted {
    std::string key;
    int amount = 0;
};

/// A rocket's find was counted as its volley was decided, and added this. A level that would give the rockets back
/// after a stop keeps it, to take it back with them.
struct RocketFindCountedEvent : EventKey<PlayCounted> {};

/// One of the counts that play raises.
struct PlayCounter {
    /// Hears of each deed, and how many it was, and answers what it added.
    Delegate<PlayCounted(PlayDeed, int)> count;
    /// Lowers the counter's own progress, when the key is one of its own, by what a rocket's find had added to it.
    Delegate<void(const PlayCounted&)> takeBack;
};

/// From now on `counter` hears of each deed. Nothing done in the daily game's own level counts.
void CountPlay(const PlayCounter& counter);

/// Takes back what rockets' finds had added, by the key of each progress, from every counter.
void TakeBackPlay(const OrderedMap<int>& added);

/// Lowers a stored progress by `amount`, to no less than 0, and what its button last showed, `shown`, to no more than
/// is left.
template <class Progress>
void TakeBackProgress(const Progress& progress, const Progress& shown, int amount) {
    const int left = std::max(0, progress.Get() - amount);
    progress.Set(left);
    if (shown.Get() > left)
        shown.Set(left);
}

} // namespace lanternook
