#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// The last steps of a level's start, in every kind of game. A kind's subclass plays its opening and then calls one.
class LevelStart : public HudPart {
public:
    using HudPart::HudPart;

protected:
    /// Counts 3, 2, 1 on the open countdown panel, and then hands over.
    void CountDown();
    /// Hands the level to the player.
    void OnLevelStartAnimationComplete();
    /// Whether `LevelStartedEvent` went out with the level's creation, and not only now.
    virtual bool WasStartAnnounced() const { return false; }
};

} // namespace lanternook
