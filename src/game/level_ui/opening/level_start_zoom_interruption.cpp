/*
 * Keeps one shared flag that the opening's zoom tween reads at every step, so the zoom can yield
 * without its sequence being stopped.
 */
#include "game/level_ui/opening/level_start_zoom_interruption.h"

#include "engine/core/global.h"

namespace lanternook {
namespace {

struct State {
    bool isInterrupted = false;
};

} // namespace

bool LevelStartZoomInterruption::IsInterrupted() {
    return Global<State>().isInterrupted;
}

void LevelStartZoomInterruption::Interrupt() {
    Global<State>().isInterrupted = true;
}

void LevelStartZoomInterruption::Reset() {
    Global<State>().isInterrupted = false;
}

} // namespace lanternook
