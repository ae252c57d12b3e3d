#include "game/foundation/remote/remote_config_manager.h"

#include "device/backend.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/list_extensions.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/backend/firebase_manager.h"

#include <functional>

namespace lanternook {
namespace {

constexpr std::string_view Tag = "RemoteConfig";

void WarnMissing(std::string_view key) {
    HalvoLog::WarningLog(Format("Remote Config Error: {} value is null", key), Tag);
}

/// A value may be megabytes long, and its start says what it is.
std::string Shortened(std::string_view value) {
    constexpr std::size_t LongestShown = 1000;
    if (value.size() <= LongestShown)
        return std::string(value);
    return Format("{}... ({} characters in all)", value.substr(0, LongestShown), value.size());
}

void LogValue(std::string_view key, std::string_view value) {
    HalvoLog::Log(Format("Key: {} Value: {}", key, Shortened(value)), Tag);
}

/// Null, with a line in the log that says why, when the default has to serve.
const RemoteValue* FindValue(std::string_view key) {
    if (!FirebaseManager::IsFirebaseInitialized()) {
        HalvoLog::Log(Format("The backend is not initialized yet, so {} has its default", key), Tag);
        return nullptr;
    }
    const RemoteConfigService::ValueMap& values = Device::RemoteConfig().Values();
    if (const auto found = values.find(key); found != values.end())
        return &found->second;
    WarnMissing(key);
    return nullptr;
}

std::string ReadText(std::string_view key, std::string_view defaultValue, bool isSecret) {
    const RemoteValue* const value = FindValue(key);
    if (value && value->text.empty())
        WarnMissing(key);
    if (!value || value->text.empty())
        return std::string(defaultValue);
    LogValue(key, isSecret ? "(not shown)" : value->text);
    return value->text;
}

template <class T>
T ReadScalar(std::string_view key, T defaultValue, const auto& reading) {
    const RemoteValue* const value = FindValue(key);
    if (!value)
        return defaultValue;
    try {
        const auto result = static_cast<T>(std::invoke(reading, *value));
        LogValue(key, ToText(result));
        return result;
    } catch (const RemoteFormatError& error) {
        HalvoLog::ErrorLog(Format("Remote Config Error: {}", error.what()), Tag);
        return defaultValue;
    }
}

} // namespace

RemoteConfigManager::RemoteConfigManager() {
    RemoteValues::Initialize(*this);
    GlobalBus().Fire<RemoteConfigInitializedEvent>();
    Device::RemoteConfig().Fetch(Bind(&RemoteConfigManager::OnFetched));
}

void RemoteConfigManager::OnFetched(const ServiceResult& result) {
    HalvoLog::Log(Format("Remote Status: {}", result.Succeeded() ? "Completed" : "Failed"), Tag);
    if (result.Succeeded())
        Device::RemoteConfig().Activate(Bind(&RemoteConfigManager::OnActivated));
    else
        HalvoLog::ErrorLog(Format("Remote data fetch failed: {}", result.error), Tag);
}

void RemoteConfigManager::OnActivated(const ServiceResult& result) {
    if (!result.Succeeded()) {
        HalvoLog::ErrorLog(Format("Remote data activate failed: {}", result.error), Tag);
        return;
    }
    HalvoLog::Log("Remote data fetched and activated", Tag);
    FetchComplete();
}

void RemoteConfigManager::FetchComplete() {
    Device::RemoteConfig().Activate(Bind([this] {
        RemoteValues::Initialize(*this);
        GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    }));
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadText(key, defaultValue, /*isSecret=*/false);
}

std::string RemoteConfigManager::GetSecretString(std::string_view key, std::string_view defaultValue) const {
    return ReadText(key, defaultValue, /*isSecret=*/true);
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue, const Meant& meant) const {
    return ReadScalar(key, defaultValue, [&](const RemoteValue& value) {
        // A number beyond 32 bits is a slip too, rather than whatever its low bits would read as.
        const std::int64_t number = value.AsInt64();
        if (!std::in_range<int>(number) || !meant.Admits(static_cast<double>(number)))
            throw RemoteFormatError(Format("{}: {} cannot be meant", key, number));
        return static_cast<int>(number);
    });
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) const {
    return ReadScalar(key, defaultValue, &RemoteValue::AsDouble);
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) const {
    if (!FirebaseManager::IsFirebaseInitialized())
        return defaultValue;
    return ReadScalar(key, defaultValue, &RemoteValue::AsBool);
}

std::vector<int> RemoteConfigManager::GetIntArray(std::string_view key, std::string_view defaultValue) const {
    std::vector<int> numbers = ListExtensions::StringToIntArray(GetString(key, defaultValue));
    LogValue(key, Format("[{}]", ListExtensions::Display(numbers, ", ")));
    return numbers;
}

std::optional<Json> RemoteConfigManager::ReadData(std::string_view key, std::string_view defaultJson) const {
    const std::string text = GetString(key, defaultJson);
    HalvoLog::Log(Format(" key: {}, value: {}", key, Shortened(text)), "Remote");
    if (text == defaultJson)
        return std::nullopt;
    try {
        if (Json json = Json::Parse(text); !json.IsNull())
            return json;
    } catch (const JsonError& error) {
        Console::Warning(Format("[RemoteConfig] GetData failed for key '{}': {}", key, error.what()));
    }
    return std::nullopt;
}

void RemoteConfigManager::ReportBrokenDefault(std::string_view key, const JsonError& error) {
    Console::Error(Format("[RemoteConfig] Default deserialization also failed for key '{}': {}", key, error.what()));
}

void RemoteConfigManager::ReportJunk(const std::vector<std::string>& junk) {
    for (const std::string& line : junk)
        HalvoLog::WarningLog(Format("Remote Config Error: {}, so the built-in value serves", line), Tag);
}

} // namespace lanternook
