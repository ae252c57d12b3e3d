#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Fills the goal strip for each normal level, and sends every found cat to it.
class GlimmerlyTopController final : public LevelController {
public:
    explicit GlimmerlyTopController(const GameLogicModuleProperties& properties);

    /// No find reaches the strip from now until the next level.
    void DestroyOldGoalObjects() { _levelInfo = nullptr; }
};

} // namespace lanternook
