#pragma once

#include <exception>
#include <string>

namespace lanternook {

/// Tells the crash reporter of problems that the game survived. What comes before the backend is ready is held until
/// `SendCachedExceptionLogs`.
class HalvoCrashlytic {
public:
    /// Forgets what was held. Only `SendNonFatalLogSilently` needs this to have run.
    static void Initialize();

    static void SendNonFatalLog(const std::string& message, bool isWarning = true);
    /// The same, with no line in the game's own log.
    static void SendNonFatalLogSilently(const std::string& message);
    static void SendNonFatalException(const std::exception& exception);
    static void SendCachedExceptionLogs();
};

} // namespace lanternook
