#pragma once

#include "engine/core/routine.h"
#include "game/foundation/events/subscriptions.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/handlers/ads_callbacks.h"
#include "game/monetization/ads_sdk/units/ad_unit.h"

namespace lanternook {

/// Listens to every banner of the app: reports what happens to it, and tries each failed load again. The wait grows
/// with every failure of the run, whatever has loaded in between.
class HalvoBanner final : public Object {
public:
    HalvoBanner();
    /// Stops listening to the ad service.
    void Reset() { _subscriptions.Clear(); }

    /// Hidden, at the bottom centre of the safe area.
    void CreateBanner(const AdUnit& adUnit) const;
    void LoadBanner(const AdUnit& adUnit) const;
    void ShowBanner(const AdUnit& adUnit) const;
    void HideBanner(const AdUnit& adUnit) const;
    void DestroyBanner(const AdUnit& adUnit) const;
    void SetBannerBackgroundColor(const AdUnit& adUnit, Color color) const;
    /// In screen pixels.
    Rect GetBannerLayout(const AdUnit& adUnit) const;

    AdsCallbacks callbacks;

private:
    void Relay(AdEvents::AdSignal& from, const std::string& eventName, AdEvents::AdSignal AdsCallbacks::*to);
    static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    void OnBannerLoadFailedEvent(const std::string& adUnitId, const AdError& error);
    Routine RetryLoadAfterDelay(std::string adUnitId, float delay);

    Subscriptions _subscriptions;
    int _retryAttempt = 0;
};

} // namespace lanternook
