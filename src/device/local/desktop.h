#pragma once

#include <string>
#include <vector>

namespace lanternook {

/// Starts a program of the player's desktop with exactly these arguments, without a shell and without waiting for it.
/// Does nothing when there is no player.
void StartDesktopProgram(const std::vector<std::string>& command);

} // namespace lanternook
