#pragma once

#include "game/level_ui/level_end/level_end_feature.h"

namespace lanternook {

class MiniGameEventButton;

/// The mini-game event at a level's end: its button, and the introduction that points it out.
class LevelEndMiniGameEvent final : public LevelEndFeature {
public:
    void Refresh(LevelEndKind) override;
    /// Dims the panel around the button and says what it is. Meant for a player who has not met the event, while it
    /// is active; no step of the level's end asks for it yet.
    void LevelEndMiniGameEventTutorialOpening();

    void Describe(Fields& fields) override;

private:
    MiniGameEventButton& Button() const;
    void OnMiniGameEventButtonClicked();
};

} // namespace lanternook
