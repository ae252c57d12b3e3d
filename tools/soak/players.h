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

/// Kills the real game's process `kills` times at random moments of random play, some of them as a level is being won,
/// and checks after each start that the level, the cats found in it, the stock, the purchases and the daily and event
/// progress neither went back nor were given twice. Any death of the game but these kills is a failure. A `faultSignal`
/// other than SIGKILL is sent in place of the first kill, as a game that dies by itself, to check the soak itself.
void KillAtRandom(std::uint64_t seed, int kills, int faultSignal);

/// Plays the real game once for each way of spoiling one remote value of the shipped configuration (or about one in
/// `slice` of them, chosen by the seed), `jobs` at once: each must start, reach home, win a level and keep the win
/// across a restart, in bounded time. Prints each case that did not, and a summary; returns their number.
int PlayRemoteJunk(std::uint64_t seed, int slice, int jobs);

/// The same for each stored value made wrong (huge, negative, beyond 32 bits, of another type) and each special file
/// in place of one of the player's files (a pipe, a device, a folder, a file too large or spoilt), each case within a
/// minute and under 1 GB.
int PlayStoredJunk(std::uint64_t seed, int slice, int jobs);

/// The same for each way a content server could answer for the player's level and the next with a package that is
/// crafted, damaged or too large, from a content server of its own, with every level's picture drawn; each case
/// within four minutes and under 400 MB.
int PlayCraftedPackages(std::uint64_t seed, int slice, int jobs);

} // namespace lanternook
