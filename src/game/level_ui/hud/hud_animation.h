#pragma once

#include "game/foundation/widgets/animation.h"
#include "game/level_ui/hud/game_ui_mono_properties.h"

namespace lanternook {

/// An animation of the level's interface.
class HudAnimation : public IAnimation {
public:
    explicit HudAnimation(Ref<GameUIMonoProperties> ui) : _ui(std::move(ui)) {}

protected:
    Ref<GameUIMonoProperties> _ui;
};

} // namespace lanternook
