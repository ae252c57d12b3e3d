#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Fills the goal strip for each normal level, and sends every found cat to it.
class GlimmerlyTopController final : public LevelController {
public:
    explicit GlimmerlyTopController(const GameLogicModuleProperties& properties);
};

} // namespace lanternook
