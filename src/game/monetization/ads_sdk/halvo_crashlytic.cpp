#include "game/monetization/ads_sdk/halvo_crashlytic.h"

#include "device/backend.h"
#include "engine/core/global.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/backend/firebase_manager.h"

namespace lanternook {
namespace {

constexpr std::string_view Tag = "Crashes";
constexpr std::string_view ExceptionHeld = "The backend is not ready, so the exception is not reported.";

struct CrashState {
    bool isInitialized = false;
    std::vector<std::string> heldExceptions;
    std::vector<std::string> heldLogs;
};

void ReportException(const std::string& message) {
    Device::Crashes().ReportNonFatal(message);
    HalvoLog::ErrorLog(message, Tag);
}

} // namespace

void HalvoCrashlytic::Initialize() {
    Global<CrashState>() = {.isInitialized = true};
    HalvoLog::Log("Crash reports initialized.", "ReleaseTest");
}

void HalvoCrashlytic::SendNonFatalLog(const std::string& message, bool isWarning) {
    if (!FirebaseManager::IsFirebaseInitialized()) {
        HalvoLog::Log("The backend is not ready, so the crash-report log is skipped.", Tag);
        Global<CrashState>().heldLogs.push_back(message);
        return;
    }
    Device::Crashes().Log(message);
    if (isWarning)
        HalvoLog::WarningLog(message, Tag);
    else
        HalvoLog::ErrorLog(message, Tag);
}

void HalvoCrashlytic::SendNonFatalLogSilently(const std::string& message) {
    if (!Global<CrashState>().isInitialized)
        return;
    if (FirebaseManager::IsFirebaseInitialized())
        Device::Crashes().Log(message);
    else
        Global<CrashState>().heldLogs.push_back(message);
}

void HalvoCrashlytic::SendNonFatalException(const std::exception& exception) {
    if (FirebaseManager::IsFirebaseInitialized()) {
        ReportException(exception.what());
        return;
    }
    HalvoLog::Log(ExceptionHeld, Tag);
    Global<CrashState>().heldExceptions.emplace_back(exception.what());
}

void HalvoCrashlytic::SendCachedExceptionLogs() {
    if (!FirebaseManager::IsFirebaseInitialized()) {
        HalvoLog::Log(ExceptionHeld, Tag);
        return;
    }
    HalvoLog::Log("Sending the cached entries to the crash reporter.", Tag);
    for (const std::string& message : std::exchange(Global<CrashState>().heldExceptions, {}))
        ReportException(message);
    for (const std::string& message : std::exchange(Global<CrashState>().heldLogs, {}))
        SendNonFatalLog(message);
}

} // namespace lanternook
