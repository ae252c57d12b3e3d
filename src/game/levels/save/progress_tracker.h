#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Lives are switched on, and the player's are not unlimited.
bool DoWrongMovesCostLives();

/// Counts finds and wrong moves into the level, and tells the logic module on the local bus. Each kind of game adds the
/// statistics it keeps.
class ProgressTracker : public LevelController {
protected:
    explicit ProgressTracker(const GameLogicModuleProperties& properties);

    /// Runs before the find is counted.
    virtual void RecordFind(Cat& cat, bool isLastCat) = 0;
    virtual void RecordWrongMove(Vec2 position) = 0;
    virtual void RecordHint(int catId) = 0;

private:
    void OnCatFound(const CatFoundEventParameters& find);
    void OnWrongMove(const WrongMoveEventProperties& move);
    bool CountsWrongMoves() const;
};

} // namespace lanternook
