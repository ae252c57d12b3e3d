#pragma once

#include "device/backend.h"
#include "engine/core/console.h"
#include "engine/core/object.h"

namespace lanternook {

class LocalBackend final : public BackendService, public Object {
public:
    void Start(const ServiceCallback& onDone) override;
};

/// Writes to analytics.jsonl.
class LocalAnalytics final : public AnalyticsService, public Object {
public:
    void LogEvent(const std::string& name, const ServiceParameters& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void RequestInstanceId(const Delegate<void(const std::optional<std::string>&)>& onAnswer) override;
};

/// Fetches the JSON file that the settings name, in which an object or a list stands for its own text.
class LocalRemoteConfig final : public RemoteConfigService, public Object {
public:
    void Fetch(const ServiceCallback& onDone) override;
    void Activate(const ServiceCallback& onDone) override;
    const ValueMap& Values() const override { return _active; }

private:
    ValueMap _fetched;
    ValueMap _active;
};

/// Writes to crashes.jsonl, and hears of uncaught errors from the console.
class LocalCrashes final : public CrashService, public Object {
public:
    LocalCrashes();

    void SetUncaughtIsFatal(bool isFatal) override { _isUncaughtFatal = isFatal; }
    void SetUserId(const std::string& id) override { _userId = id; }
    void Log(const std::string& text) override;
    void ReportNonFatal(const std::string& message) override;

private:
    void OnConsoleLine(Console::Severity severity, std::string_view text);
    void Report(std::string_view name, std::string_view message, bool isFatal) const;

    std::string _userId;
    bool _isUncaughtFatal = false;
};

/// Gets its token from `LocalBackend`, and never a message.
class LocalPush final : public PushService, public Object {};

} // namespace lanternook
