#pragma once

namespace lanternook {

/// Makes the game's scene anew, giving up the running level and every popup. A level won but not yet paid is kept.
void ReloadGameScene();

} // namespace lanternook
