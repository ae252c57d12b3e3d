#pragma once

namespace lanternook {

/// Makes the game's scene anew, giving up the running level and every popup.
void ReloadGameScene();

} // namespace lanternook
