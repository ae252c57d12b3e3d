#pragma once

#include "soak/table.h"

#include <set>

namespace lanternook {

/// Plays well: from an empty folder to level `lastLevel`, a few levels a day, trying every button on the way. Returns
/// the popups that it met.
std::set<std::string> PlayLikeAPlayer(std::uint64_t seed, int lastLevel);

/// Plays anyhow, from a level that the seed chooses: taps, drags, pinches, looks away, jumps the clock, cuts the
/// network and restarts.
void PlayLikeAMonkey(std::uint64_t seed, double seconds);

} // namespace lanternook
