/*
 * Starts the backend and keeps its outcome in one global state that the static methods read.
 * OnBackendChecked fills that state: on success it sets up crash reports and creates the remote
 * configuration manager, on failure it loads default values instead. User properties are dropped
 * while the state says that the backend is not initialized.
 */
#include "game/services/backend/firebase_manager.h"

#include "device/backend.h"
#include "device/device_info.h"
#include "engine/core/global.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/remote/remote_config_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {
namespace {

struct FirebaseState {
    std::shared_ptr<RemoteConfigManager> remoteConfigManager;
    bool isInitialized = false;
};

void OnBackendChecked(const ServiceResult& result) {
    if (result.Succeeded()) {
        Device::Crashes().SetUncaughtIsFatal(true);
        Device::Crashes().SetUserId(Device::Info().UniqueId());
        Global<FirebaseState>().remoteConfigManager = New<RemoteConfigManager>();
    } else {
        // The game is played all the same, and its sections and every feature need their settings.
        RemoteValues::InitializeDefaults();
        GlobalBus().Fire<RemoteConfigInitializedEvent>();
    }
    GlobalBus().Fire<FirebaseInitializedEvent>();
    // Set only after the event, so a SetUserProperty call made while FirebaseInitializedEvent is
    // being handled does nothing.
    Global<FirebaseState>().isInitialized = result.Succeeded();
}

} // namespace

void FirebaseManager::Initialize() {
    Device::Backend().Start(OnBackendChecked);
}

bool FirebaseManager::IsFirebaseInitialized() {
    return Global<FirebaseState>().isInitialized;
}

bool FirebaseManager::HasRemoteConfigManager() {
    // Turns true before isInitialized does, and stays false after a failed start, although default
    // values are loaded then.
    return Global<FirebaseState>().remoteConfigManager != nullptr;
}

void FirebaseManager::SetUserID(const std::string& userId) {
    Device::Analytics().SetUserId(userId);
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsFirebaseInitialized())
        Device::Analytics().SetUserProperty(name, value);
}

} // namespace lanternook
