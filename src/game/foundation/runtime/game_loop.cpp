/*
 * Passes the engine's focus, quit and frame callbacks on to the signals that plain objects
 * subscribe to, with one signal for each.
 */
#include "game/foundation/runtime/game_loop.h"

#include "engine/app/application.h"
#include "engine/scene/fields.h"

namespace lanternook {

const ComponentTypes<GameLoop> Types;

void GameLoop::OnCreate() {
    Application::FocusChanged().Add(Bind([this](bool hasFocus) { hasFocus ? focusIn() : focusOut(); }));
    Application::Quitting().Add(Bind([this] { quit(); }));
}

void GameLoop::OnUpdate() {
    update(Time::Delta());
}

} // namespace lanternook
