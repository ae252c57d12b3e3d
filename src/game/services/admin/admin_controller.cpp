/*
 * Decides from the remote configuration whether this is a test device, and opens the log, the
 * debug console and the overlays to it alone. Both remote events lead to SetAdminStatus, which
 * compares the device's identifier with the configured list and calls SetAdmins on a match. The
 * outcome is kept in one global State that the other methods consult.
 */
#include "game/services/admin/admin_controller.h"

#include "device/device_info.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/services/admin/admin_overlays.h"
#include "game/services/admin/debug_options.h"

namespace lanternook {
namespace {

struct State {
    bool isAdmin = false;
    bool showObjectiveClickAreas = false;
    std::shared_ptr<DebugConsole> console;
};

void SetAdmins() {
    State& state = Global<State>();
    // Both events can find a match, and the exchange lets only the first one through, so there is
    // one console and one frame rate display.
    if (std::exchange(state.isAdmin, true))
        return;
    // OpenConsole and HideConsole use the console without a null test, relying on its being made
    // wherever isAdmin is set.
    state.console = New<DebugConsole>(DebugOptions());
    ShowFPSDisplay();
}

void SetAdminStatus() {
    const std::string id = Device::Info().UniqueId();
    // An entry must equal the whole identifier. An empty identifier is ruled out first, as an
    // empty entry in the list would match it.
    if (!id.empty() && std::ranges::count(Split(Remote().AdminIdfa, ','), id) > 0)
        SetAdmins();
}

} // namespace

void AdminController::Initialize() {
    GlobalBus().Subscribe<RemoteConfigInitializedEvent>(&SetAdminStatus);
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(&SetAdminStatus);
}

bool AdminController::IsAdmin() {
    return Global<State>().isAdmin;
}

void AdminController::Log(std::string_view text) {
    if (IsAdmin())
        Console::Log(text);
}

void AdminController::OpenConsole() {
    if (IsAdmin())
        Global<State>().console->ShowOptions();
}

void AdminController::HideConsole() {
    if (IsAdmin())
        Global<State>().console->Hide();
}

// The flag flips for anyone, but ShowCatClickArea also asks for an admin, so it shows nothing
// elsewhere.
void AdminController::ToggleObjectiveClickAreas() {
    bool& areShown = Global<State>().showObjectiveClickAreas;
    areShown = !areShown;
}

bool AdminController::ShowCatClickArea() {
    return IsAdmin() && Global<State>().showObjectiveClickAreas;
}

} // namespace lanternook
