#pragma once

#include "game/foundation/events/event_key.h"

#include <string>

namespace lanternook {

/// The backend's start-up has ended, well or badly. `Remote()` can be read, but the ready flag is not set yet.
struct FirebaseInitializedEvent : EventKey<> {};

/// Starts the app backend, which stands behind analytics, remote configuration and crash reports.
class FirebaseManager {
public:
    /// In a later frame, and whatever the outcome, `RemoteConfigInitializedEvent` and then `FirebaseInitializedEvent`
    /// follow.
    static void Initialize();
    /// Stays false for the whole run when the backend could not start.
    static bool IsFirebaseInitialized();
    /// Whether remote configuration has been set up, so that its values can already be read.
    static bool HasRemoteConfigManager();

    static void SetUserID(const std::string& userId);
    /// Does nothing until the backend is ready.
    static void SetUserProperty(const std::string& name, const std::string& value);
};

} // namespace lanternook
