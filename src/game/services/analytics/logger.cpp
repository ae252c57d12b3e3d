/*
 * Implements the three loggers: one for the backend, one for the console and one for both. Before
 * an event reaches the backend it passes the readiness check and then the remote block lists,
 * which can stop a whole event or take out single parameters. The verbose logger reuses the
 * backend logger as its base class and keeps a console logger as a member.
 */
#include "game/services/analytics/logger.h"

#include "device/backend.h"
#include "engine/core/console.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/list_extensions.h"
#include "game/services/backend/firebase_manager.h"

namespace lanternook {
namespace {

// Compares whole entries of a comma-separated list, so "level" does not block "level_started". An
// empty list blocks nothing.
bool IsListed(std::string_view list, std::string_view name) {
    return !list.empty() && std::ranges::count(Split(list, ','), name) > 0;
}

} // namespace

void FirebaseLogger::LogEvent(const std::string& name, const LogParameters& args) {
    if (!FirebaseManager::IsFirebaseInitialized() || IsEventBlocked(name))
        return;
    ServiceParameters parameters;
    // A blocked parameter is left out and the rest of the event is still sent.
    for (const auto& [key, value] : args)
        if (!IsParameterBlocked(name, key))
            parameters.push_back({key, value});
    Device::Analytics().LogEvent(name, parameters);
}

void FirebaseLogger::LogEvent(const std::string& name) {
    // The class name in front switches off virtual dispatch. Without it, a call from
    // FirebaseVerboseLogger would land in that class's override and write the event to the console
    // twice.
    FirebaseLogger::LogEvent(name, {});
}

bool FirebaseLogger::IsEventBlocked(std::string_view eventName) {
    return IsListed(Remote().EventOnOffConfig.BlockedEvents, eventName);
}

bool FirebaseLogger::IsParameterBlocked(std::string_view eventName, std::string_view parameterName) {
    const Json* const blocked = Remote().EventOnOffConfig.BlockedParameters.Find(eventName);
    // Find gives null for an event without an entry, and then none of its parameters is blocked.
    return blocked && IsListed(blocked->AsPlainText(), parameterName);
}

void DebugLogger::LogEvent(const std::string& name, const LogParameters& args) {
    Console::Log(Format("Event Logged. Name: {}  Parameters: {}", name, DictionaryExtensions::Display(args)));
}

void DebugLogger::LogEvent(const std::string& name) {
    Console::Log(Format("Event Logged. Name: {} with no parameters.", name));
}

void FirebaseVerboseLogger::LogEvent(const std::string& name, const LogParameters& args) {
    if (!FirebaseManager::IsFirebaseInitialized())
        return;
    // The base class filters on its own, so a blocked event still shows in the console, with all
    // its parameters. An unqualified call here would call this method again without end.
    FirebaseLogger::LogEvent(name, args);
    _logger.LogEvent(name, args);
}

void FirebaseVerboseLogger::LogEvent(const std::string& name) {
    if (!FirebaseManager::IsFirebaseInitialized())
        return;
    FirebaseLogger::LogEvent(name);
    _logger.LogEvent(name);
}

} // namespace lanternook
