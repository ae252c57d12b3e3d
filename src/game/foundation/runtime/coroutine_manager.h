#pragma once

#include "engine/scene/component.h"
#include "game/foundation/service_locator.h"

namespace lanternook {

/// Hosts the routines and delays of plain objects, for as long as the process runs.
class CoroutineManager final : public Component {
public:
    RoutineHandle RunCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
    // A routine is moved in when it starts, so its handle is the only way to name it.
    static void StopCoroutineAction(const RoutineHandle& routine) { routine.Stop(); }
    static void StopCoroutineActionCoroutine(const RoutineHandle& routine) { routine.Stop(); }

    /// Waits in scaled time, and at least for the next frame. It cannot be cancelled, and runs even if a plain object
    /// that asked for it has been torn down since; a destroyed scene object's action does nothing.
    static void Delay(const Action& action, float seconds) { RunAfter(Seconds{seconds}, action); }
    static void DelayOneFrame(const Action& action) { RunNextFrame(action); }
};

} // namespace lanternook
