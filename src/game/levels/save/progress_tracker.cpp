/*
 * Turns finds, wrong moves and hints from the event buses into counts on the level, and passes
 * each to the derived tracker's Record methods. Finds and counted wrong moves then announce the
 * new progress on the local bus.
 */
#include "game/levels/save/progress_tracker.h"

#include "game/foundation/remote/remote_values.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/events/hint_events.h"

namespace lanternook {

bool DoWrongMovesCostLives() {
    return Remote().LifeConfig.IsActive && !UnlimitedLifeManager::HasUnlimitedLives();
}

ProgressTracker::ProgressTracker(const GameLogicModuleProperties& properties) : LevelController(properties) {
    OnAnyFind(Bind(&ProgressTracker::OnCatFound));
    On<WrongMoveEvent>(Bind(&ProgressTracker::OnWrongMove));
    On<HintUsedEvent>(
        Bind([this](const HintUsedEventParameters& hint) { RecordHint(hint.hintedCat->GetCollectItemId()); }));
}

void ProgressTracker::OnCatFound(const CatFoundEventParameters& find) {
    // The same test means two things around the count: before it, this find is the last; after it,
    // one cat remains. With two cats left, RecordFind() gets false and LastCatEvent then says
    // true.
    RecordFind(*find.cat, _levelInfo->CatsLeft() == 1);
    ++_levelInfo->catFoundCount;
    LocalBus().Fire<LastCatEvent>({.isLastCat = _levelInfo->CatsLeft() == 1});
    LocalBus().Fire<LevelProgressChangedLocalEvent>();
}

// The level's own answer, which is also what its life counter shows.
bool ProgressTracker::CountsWrongMoves() const {
    return Remote().LifeConfig.IsActive && !_levelInfo->HasUnlimitedLives();
}

void ProgressTracker::OnWrongMove(const WrongMoveEventProperties& move) {
    // A move that costs nothing is neither counted nor recorded, and announces no progress.
    if (!CountsWrongMoves())
        return;
    ++_levelInfo->wrongMoveCount;
    RecordWrongMove(move.targetPosition);
    LocalBus().Fire<LevelProgressChangedLocalEvent>();
}

} // namespace lanternook
