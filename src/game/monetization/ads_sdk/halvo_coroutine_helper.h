#pragma once

#include "engine/core/routine.h"

namespace lanternook {

/// Runs the SDK's routines. They belong to no scene, so they carry on through a scene load.
struct HalvoCoroutineHelper {
    static RoutineHandle StartCoroutine(Routine routine) { return std::move(routine).Start(); }
    static void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }
};

} // namespace lanternook
