/*
 * Stands in for a backend whose availability the device script decides. Analytics and crash
 * reports are written to files whether or not it is available, while the start, the instance id
 * and the remote configuration depend on it. Remote values move in two steps: `Fetch` fills
 * `_fetched`, and `Activate` copies it to `_active`, which is what the game reads.
 */
#include "device/local/local_backend.h"

#include "device/local/answers.h"
#include "device/local/files.h"
#include "device/local/local_info.h"
#include "device/local/script.h"
#include "device/settings.h"
#include "engine/assets/content.h"

namespace lanternook {
namespace {

bool IsBackendAvailable() {
    return DeviceScript::Get().backend == DeviceScript::Outcome::Ok;
}

RemoteConfigService::ValueMap ToValues(const Json& source) {
    // A list or a bare number is valid JSON but has no keys to read values by.
    if (!source.IsMap())
        throw JsonError("it is not a JSON object");
    RemoteConfigService::ValueMap values;
    for (const auto& [key, value] : source.Members())
        values[key].text = value.AsPlainText();
    return values;
}

RemoteConfigService::ValueMap ReadRemoteValues() {
    const DeviceScript& script = DeviceScript::Get();
    // Either setting makes a fetch fail, so the script can break the remote configuration alone
    // while the backend still starts.
    if (!IsBackendAvailable() || script.fetch == DeviceScript::Outcome::Fail)
        throw std::runtime_error("the backend does not answer");
    // Values in the script replace the whole file; the two are not merged.
    if (script.remoteValues)
        return ToValues(*script.remoteValues);

    const std::string& file = Settings::Get().remoteConfigFile;
    try {
        return ToValues(Json::Parse(Content::Read(file)));
    } catch (const JsonError& error) {
        // The parser's message does not go out alone: the path is added to tell which file is at
        // fault.
        throw ContentError(Format("{}: {}", Content::Path(file).string(), error.what()));
    }
}

} // namespace

void LocalBackend::Start(const ServiceCallback& onDone) {
    if (!IsBackendAvailable()) {
        AnswerLater(onDone, ServiceResult{"the backend is unavailable"});
        return;
    }
    AnswerLater(onDone, ServiceResult{});
    AnswerLater([] { Device::Push().tokenReceived(DerivedId("push")); });
}

void LocalAnalytics::LogEvent(const std::string& name, const ServiceParameters& parameters) {
    SendReport("analytics", {"analytics", name, ToJsonMap(parameters)});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    SetUserProperty("user_id", id);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    SendReport("analytics", {"user_property", name, Json::Map{{"value", value}}});
}

void LocalAnalytics::RequestInstanceId(const Delegate<void(const std::optional<std::string>&)>& onAnswer) {
    // The id is withheld while the backend is unavailable, but the listener still gets an answer.
    AnswerLater(onAnswer, IsBackendAvailable() ? std::optional(DerivedId("analytics")) : std::nullopt);
}

void LocalRemoteConfig::Fetch(const ServiceCallback& onDone) {
    ServiceResult result;
    try {
        // The assignment happens only when the read succeeds. After a failure `_fetched` keeps its
        // earlier values, and a later `Activate` uses those.
        _fetched = ReadRemoteValues();
    } catch (const std::runtime_error& error) {
        result.error = error.what();
        Console::Warning(Format("The remote configuration was not fetched: {}", result.error));
    }
    AnswerLater(onDone, result);
}

void LocalRemoteConfig::Activate(const ServiceCallback& onDone) {
    AnswerLater(Bind([this, onDone = onDone.Pinned()] {
        // Copied and not moved, so activating twice without a new fetch leaves the same values in
        // place.
        _active = _fetched;
        onDone({});
    }));
}

LocalCrashes::LocalCrashes() {
    // Listens from construction on, so an uncaught error is reported without the game calling this
    // service.
    Console::Written().Add(Bind(&LocalCrashes::OnConsoleLine));
}

void LocalCrashes::Log(const std::string& text) {
    // Written to the file only. Unlike the reports below, a log line does not reach the call log.
    AppendReport("crashes", {"crash", "log", Json::Map{{"message", text}}});
}

void LocalCrashes::ReportNonFatal(const std::string& message) {
    Report("nonfatal", message, false);
}

void LocalCrashes::OnConsoleLine(Console::Severity severity, std::string_view text) {
    // Warnings and other console lines are passed over, among them the one `Fetch` writes when it
    // fails. Whether the report says fatal depends on the setting at the time of the error.
    if (severity == Console::Severity::Uncaught)
        Report("uncaught", text, _isUncaughtFatal);
}

void LocalCrashes::Report(std::string_view name, std::string_view message, bool isFatal) const {
    SendReport("crashes",
               {"crash", std::string(name), Json::Map{{"message", message}, {"fatal", isFatal}, {"user", _userId}}});
}

} // namespace lanternook
