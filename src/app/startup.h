#pragma once

#include "engine/text/localization.h"

#include <cstdint>
#include <string>

namespace lanternook {

struct StartOptions {
    /// None when empty.
    std::string scene = "Loading";
    std::uint64_t seed = 1;
    /// Until the player picks a language.
    Locale locale = Locale::English;
    /// An outside server for content and forms alike, in place of those of the settings.
    std::string serverUrl;
};

/// Starts the game in the open `PlayerFolder`; its first scene is there after the first frame. The player's program,
/// the drive tool and the journeys all begin here.
void StartGame(const StartOptions& options);

/// A clean quit, after the last frame. False when some of the player's progress could not be saved.
bool StopGame();

} // namespace lanternook
