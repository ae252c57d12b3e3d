#pragma once

#include "engine/data/ordered_map.h"

namespace lanternook {

using LogParameters = OrderedMap<std::string>;

/// Where the game's analytics events go. The one in use is registered as a service under this type.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogEvent(const std::string& name, const LogParameters& args) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

/// Sends events to the backend, less what the remote filter blocks. Until the backend is ready it drops them.
class FirebaseLogger : public ILogger {
public:
    void LogEvent(const std::string& name, const LogParameters& args) override;
    void LogEvent(const std::string& name) override;

    static bool IsEventBlocked(std::string_view eventName);
    static bool IsParameterBlocked(std::string_view eventName, std::string_view parameterName);
};

/// Only writes events to the console.
class DebugLogger final : public ILogger {
public:
    void LogEvent(const std::string& name, const LogParameters& args) override;
    void LogEvent(const std::string& name) override;
};

/// Does both, and neither until the backend is ready.
class FirebaseVerboseLogger final : public FirebaseLogger {
public:
    void LogEvent(const std::string& name, const LogParameters& args) override;
    void LogEvent(const std::string& name) override;

private:
    DebugLogger _logger;
};

} // namespace lanternook
