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

Action PlayerMoves::WhileStill(const Action& action) const {
    return Unbound([moves = _moves, at = *_moves, action] {
        if (*moves == at)
            action();
    });
}

} // namespace lanternook
