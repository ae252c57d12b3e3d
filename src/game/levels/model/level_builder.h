#pragma once

#include "game/levels/content/level_template.h"
#include "game/levels/model/level_info.h"

namespace lanternook {

/// The collider layer of the things that look like a cat and are not.
inline constexpr std::string_view ObstacleLayer = "Obstacle";

/// Puts a level's picture, cats, moving parts and obstacles at the top of the scene, centred and at a scale of 1.
LevelInfo& BuildLevel(const LevelTemplate& level);

} // namespace lanternook
