#pragma once

#include "game/level_ui/opening/level_start.h"

namespace lanternook {

class IAnimation;

/// Opens each normal level, with a zoom or with a countdown, and then hands it to the player.
class NormalLevelStart final : public LevelStart {
public:
    using LevelStart::LevelStart;

    void Initialize() override;

private:
    void OnLevelCreated();
    bool WasStartAnnounced() const override;

    std::shared_ptr<IAnimation> _levelStartAnimations;
    std::shared_ptr<IAnimation> _levelStartWithTimerAnimation;
};

} // namespace lanternook
