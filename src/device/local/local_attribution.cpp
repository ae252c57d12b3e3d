/*
 * Turns attribution and social calls into lines of two report files. The attribution calls pass
 * through `Track`, which adds the global parameters before sending. The session is reported once,
 * either at `Start` or when the game ends the delay, and the attribution answer follows it.
 * Tracking does not depend on `Start`, but the requests for an attribution or an id do.
 */
#include "device/local/local_attribution.h"

#include "device/local/answers.h"
#include "device/local/files.h"
#include "device/local/local_info.h"

namespace lanternook {
namespace {

AttributionInfo Organic() {
    return {.network = "Organic"};
}

} // namespace

void LocalAttribution::Start(const AttributionConfig& config) {
    _config = config;
    if (!config.delaysFirstSession)
        EndFirstSessionDelay();
}

void LocalAttribution::EndFirstSessionDelay() {
    // The order of the two tests matters: a call before `Start` returns without marking the
    // session, so the real one can still be sent. After the first session every further call
    // returns here.
    if (!_config || std::exchange(_hasSession, true))
        return;
    Track("session", {});
    AnswerLater(_config->onAttributionChanged, Organic());
}

void LocalAttribution::TrackMeasurementConsent(bool hasConsent) {
    Track("measurement_consent", {{"consent", hasConsent}});
}

void LocalAttribution::TrackEvent(const std::string& token) {
    Track(token, {});
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Track("ad_revenue", {{"source", revenue.source},
                         {"revenue", revenue.revenue},
                         {"currency", revenue.currency},
                         {"network", revenue.network},
                         {"ad_unit_id", revenue.adUnitId},
                         {"placement", revenue.placement}});
}

void LocalAttribution::SetPushToken(const std::string& token) {
    // Only the length is reported, which keeps the token itself out of the file.
    Track("push_token", {{"length", token.size()}});
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& name, const std::string& value) {
    _globalParameters[name] = value;
}

void LocalAttribution::RequestAttribution(const Delegate<void(const std::optional<AttributionInfo>&)>& onAnswer) {
    // Before `Start` the answer is empty, but it still comes.
    AnswerLater(onAnswer, _config ? std::optional(Organic()) : std::nullopt);
}

void LocalAttribution::RequestAdId(const Delegate<void(const std::string&)>& onAnswer) {
    AnswerLater(onAnswer, _config ? DerivedId("attribution") : "");
}

void LocalAttribution::Track(const std::string& name, Json::Map parameters) const {
    // A global parameter replaces one of the same name given by the call: a global "currency"
    // would hide the currency of the ad revenue. `parameters` is a copy, so the caller's map is
    // untouched.
    for (const auto& [key, value] : _globalParameters)
        parameters[key] = value;
    SendReport("attribution", {"attribution", name, std::move(parameters)});
}

void LocalSocial::Start(const Action& onDone) {
    AnswerLater(Bind([this, onDone = onDone.Pinned()] {
        // Set when the answer comes and not at the call, so `IsStarted` stays false until just
        // before `onDone`.
        _isStarted = true;
        onDone();
    }));
}

void LocalSocial::LogEvent(const std::string& name, const ServiceParameters& parameters) {
    SendReport("social", {"social", name, ToJsonMap(parameters)});
}

} // namespace lanternook
