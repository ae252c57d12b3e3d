#pragma once

#include "engine/render/sprite.h"

namespace lanternook {

class RewardTrackView;

/// This week's cat, or a stranger while its picture is not to be had.
Sprite EpicCatSprite();
/// Fills the view with the week's track as it stands.
void ShowEventTrack(RewardTrackView& view);

} // namespace lanternook
