#pragma once

#include "engine/core/delegate.h"

namespace lanternook {

/// What the daily quest and the daily tasks count.
enum class PlayDeed { LevelCompleted, CatFound, QuickFind };

/// From now on `count` hears of each deed, and how many it was. Nothing done in the daily game's own level counts.
void CountPlay(const Delegate<void(PlayDeed, int)>& count);

} // namespace lanternook
