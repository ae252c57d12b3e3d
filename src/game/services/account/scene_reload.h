#pragma once

namespace lanternook {

/// For when the saved level no longer fits where the player stands.
void ForgetRunningLevel();
/// Makes the game's scene anew, giving up the running level and every popup.
void ReloadGameScene();

} // namespace lanternook
