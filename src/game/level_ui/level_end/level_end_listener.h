#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// Keeps the level-end panel in step with the events that concern it, in every kind of game.
class LevelEndListener final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;
};

} // namespace lanternook
