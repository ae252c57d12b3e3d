#pragma once

#include "device/device.h"
#include "device/service.h"
#include "engine/core/signal.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace lanternook {

/// The start of the app backend, which stands behind analytics, remote configuration, crash reports and push messages.
class BackendService : public DeviceService {
public:
    /// Checks that all the backend needs is there.
    virtual void Start(const ServiceCallback& onDone) = 0;
};

/// Events and facts about the player, for the makers' statistics.
class AnalyticsService : public DeviceService {
public:
    virtual void LogEvent(const std::string& name, const ServiceParameters& parameters = {}) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Answers with this installation's identifier, or with nothing when the backend is not running.
    virtual void RequestInstanceId(const Delegate<void(const std::optional<std::string>&)>& onAnswer) = 0;
};

/// A remote value does not have the form that it was read in.
struct RemoteFormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of the remote configuration. All are texts; the other readings throw `RemoteFormatError`.
struct RemoteValue {
    std::string text;

    /// "true", "yes", "on" and "1", or "false", "no", "off" and "0", in either case.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
};

/// Values that the makers can change without a new build. Fetched values take effect once they are activated.
class RemoteConfigService : public DeviceService {
public:
    using ValueMap = std::map<std::string, RemoteValue, std::less<>>;

    /// Always asks the source: nothing is cached.
    virtual void Fetch(const ServiceCallback& onDone) = 0;
    virtual void Activate(const ServiceCallback& onDone) = 0;
    /// The activated values, by key.
    virtual const ValueMap& Values() const = 0;
};

/// Reports of what went wrong. Uncaught errors are reported without being asked for.
class CrashService : public DeviceService {
public:
    virtual void SetUncaughtIsFatal(bool isFatal) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// Adds a line to the log that accompanies the reports.
    virtual void Log(const std::string& text) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;
};

/// Messages from the makers. The token arrives after the backend has started.
class PushService : public DeviceService {
public:
    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> messageReceived;
};

} // namespace lanternook
