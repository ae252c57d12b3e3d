#pragma once

#include "drive/driver.h"

#include <chrono>
#include <functional>
#include <vector>

namespace lanternook {

/// One start of the real game with something spoilt: what the fetch brings, what is stored, what lies in the folder.
struct TrialSetup {
    Json::Map remote;
    /// Stored before the game starts, over what `prepare` left.
    Json::Map prefs;
    /// Puts files into the player's folder before the first start.
    std::function<void(const std::filesystem::path& folder)> prepare;
    /// A code that is sent to the game's own server once the game is home, as the redeem popup sends it; none when
    /// empty. Whatever the answer, it must come.
    std::string redeemCode;
    /// Parts of exception lines that the game is right to log for what is spoilt, such as a report of a level list's
    /// entry that names no level. Any other exception line fails the case, and so does any uncaught error.
    std::vector<std::string> expectedExceptions;
    /// An outside server for content and forms, in place of the embedded one; none when empty.
    std::string serverUrl;
    /// Where the player must stand once the game has started, when that is known, and stored keys that the start must
    /// keep.
    std::optional<int> startLevel;
    std::vector<std::string> keptKeys;
    /// Draws each level's picture once, as a screen would, so that its pixels are decoded and held.
    bool drawsLevels = false;
    /// The most that the player's log may hold after the first start; no bound at 0.
    std::uintmax_t mostLogBytes = 0;
};

/// What one case may cost, from the first start to the win seen again after a restart.
struct TrialLimits {
    std::chrono::seconds time;
    /// Of the memory that the case's process holds; none at 0.
    std::uint64_t bytes = 0;
};

/// The cases of a table of `count` that a run plays: about one in `slice`, chosen by `seed`; all of them at 0.
std::vector<std::size_t> ChosenCases(std::size_t count, std::uint64_t seed, int slice);

/// What the cases of a table came to.
struct TrialsOutcome {
    /// Cases that did not reach a kept win.
    int failed = 0;
    /// The most memory and the longest time that one case took.
    std::uint64_t mostBytes = 0;
    std::chrono::steady_clock::duration longest{};
};

/// Plays every case `play` in a child process of its own, `jobs` at once, so that one that hangs or fills the memory
/// can be stopped: each must start, reach home, win a level and keep the win across a restart. Prints each case that
/// did not.
TrialsOutcome PlayTrials(std::span<const std::string> names, const std::function<void(std::size_t)>& play, int jobs,
                         const TrialLimits& limits);

/// Plays one case in this process: starts the game, wins the player's level and checks after a restart that the win
/// was kept. Throws `SoakFailure` when something went wrong.
void PlayTrial(const TrialSetup& setup, std::uint64_t seed);

/// A player standing on `level`, past the first lessons unless it is the first.
Json::Map PlayerAt(int level);

} // namespace lanternook
