/*
 * Counts opened popups and created levels, and lets a caller ask later whether that count has
 * changed.
 */
#include "game/services/settings/player_moves.h"

#include "game/foundation/popups/popup_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

PlayerMoves::PlayerMoves() {
    const Action moved = Unbound([moves = _moves] { ++*moves; });
    _subscriptions.Add<PopupOpenedEvent>(moved);
    _subscriptions.Add<LevelCreatedEvent>(moved);
}

PlayerMoves::~PlayerMoves() {
    _subscriptions.Clear();
}

Delegate<bool()> PlayerMoves::IsStillHere() const {
    // Shares ownership of the counter, so the delegate can still be called after this object is
    // gone. Taken at 2 and asked at 3, it gives false.
    return Unbound([moves = _moves, at = *_moves] { return *moves == at; });
}

} // namespace lanternook
