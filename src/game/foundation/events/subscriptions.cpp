/*
 * Collects undo actions and runs them in order, emptying the list before the first one runs.
 */
#include "game/foundation/events/subscriptions.h"

namespace lanternook {

void Subscriptions::OnClear(Action undo) {
    _undos.push_back(std::move(undo));
}

void Subscriptions::Clear() {
    for (const Action& undo : std::exchange(_undos, {}))
        undo();
}

} // namespace lanternook
