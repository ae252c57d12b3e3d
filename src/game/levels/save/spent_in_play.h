#pragma once

#include "engine/data/ordered_map.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

class JsonFields;
struct PlayCounted;

/// What the player has spent in the level in play.
struct SpentInPlay {
    int hints = 0;
    int rockets = 0;
    /// What the rockets' finds added to the day's counts, by the stored key of each count. It goes back with them.
    OrderedMap<int> counted;

    void Describe(JsonFields& fields);
};

/// Keeps what a level whose finds are not stored, a daily or an event level, has spent, in the write of each spend. A
/// game stopped in that level starts its picture afresh, and gives it back, and takes back what the rockets' finds
/// counted. A win, a fail and leaving the level use it up; a fail that is continued puts it back in play.
class SpentInPlayController final : public LevelController {
public:
    explicit SpentInPlayController(const GameLogicModuleProperties& properties);

    /// Before any level is made: what the level in play when the game stopped had spent goes back to the stock.
    static void GiveBack();
    /// The stock has been replaced whole, such as by the server's record, in this frame: what was spent from the old
    /// one is nobody's to give back.
    static void Forget();

private:
    void Spend(const StockSpentEventParameters& spent);
    void Count(const PlayCounted& added);
    void UseUp();
    void Store() const;

    SpentInPlay _spent;
};

} // namespace lanternook
