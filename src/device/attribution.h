#pragma once

#include "device/device.h"
#include "device/service.h"

#include <optional>

namespace lanternook {

/// What brought the player to the game.
struct AttributionInfo {
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string creative;
};

struct AttributionConfig {
    std::string appToken;
    bool isProduction = true;
    /// The first session is held back until `EndFirstSessionDelay`.
    bool delaysFirstSession = false;
    Delegate<void(const AttributionInfo&)> onAttributionChanged;
};

/// What one ad impression earned.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnitId;
    std::string placement;
};

/// Tells which campaign an installation came from, and reports what it went on to do.
class AttributionService : public DeviceService {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    virtual void TrackMeasurementConsent(bool hasConsent) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    /// Every later report carries it.
    virtual void AddGlobalCallbackParameter(const std::string& name, const std::string& value) = 0;

    /// Answers with nothing before `Start`.
    virtual void RequestAttribution(const Delegate<void(const std::optional<AttributionInfo>&)>& onAnswer) = 0;
    /// Answers with an empty text before `Start`.
    virtual void RequestAdId(const Delegate<void(const std::string&)>& onAnswer) = 0;
};

} // namespace lanternook
