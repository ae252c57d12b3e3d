#pragma once

#include "engine/core/delegate.h"
#include "game/foundation/events/subscriptions.h"

#include <memory>

namespace lanternook {

/// Counts what takes the player away from where they are: anything opened, or a level begun.
class PlayerMoves {
public:
    PlayerMoves();
    ~PlayerMoves();
    PlayerMoves(const PlayerMoves&) = delete;
    PlayerMoves& operator=(const PlayerMoves&) = delete;

    /// Whether the player is still where they are now, asked later.
    Delegate<bool()> IsStillHere() const;

private:
    std::shared_ptr<int> _moves = std::make_shared<int>(0);
    Subscriptions _subscriptions;
};

} // namespace lanternook
