/*
 * Declares two services that only record what they are told. The attribution service keeps its
 * configuration, whether its session was sent, and the parameters added to each report; the social
 * service keeps just whether it has started.
 */
#pragma once

#include "device/attribution.h"
#include "device/social.h"
#include "engine/core/object.h"
#include "engine/data/json_value.h"

namespace lanternook {

/// Writes to attribution.jsonl. Every installation counts as organic, with no campaign.
class LocalAttribution final : public AttributionService, public Object {
public:
    void Start(const AttributionConfig& config) override;
    // Does nothing before `Start` or after the session has been sent, so it may be called more
    // than once.
    void EndFirstSessionDelay() override;
    void TrackMeasurementConsent(bool hasConsent) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void SetPushToken(const std::string& token) override;
    void AddGlobalCallbackParameter(const std::string& name, const std::string& value) override;
    void RequestAttribution(const Delegate<void(const std::optional<AttributionInfo>&)>& onAnswer) override;
    void RequestAdId(const Delegate<void(const std::string&)>& onAnswer) override;

private:
    void Track(const std::string& name, Json::Map parameters) const;

    // Empty until `Start`, and so also the sign of whether the service has started.
    std::optional<AttributionConfig> _config;
    // Turns true once and is not reset, not even by a second `Start`.
    bool _hasSession = false;
    // Applies to reports sent after a parameter is added; earlier lines stay as they were.
    Json::Map _globalParameters;
};

/// Writes to social.jsonl.
class LocalSocial final : public SocialService, public Object {
public:
    void Start(const Action& onDone) override;
    bool IsStarted() const override { return _isStarted; }
    void ActivateApp() override { LogEvent("activate_app", {}); }
    void LogEvent(const std::string& name, const ServiceParameters& parameters) override;

private:
    bool _isStarted = false;
};

} // namespace lanternook
