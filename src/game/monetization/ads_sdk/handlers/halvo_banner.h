#pragma once

#include "engine/core/routine.h"
#include "game/foundation/events/subscriptions.h"
#include "game/monetization/ads_sdk/handlers/ads_callbacks.h"

namespace lanternook {

/// Listens to every banner of the app: reports what happens to it, and tries each failed load again. The wait grows
/// with every failure of the run, whatever has loaded in between.
class HalvoBanner final : public Object {
public:
    HalvoBanner();
    /// Stops listening to the ad service.
    void Reset() { _subscriptions.Clear(); }

    AdsCallbacks callbacks;

private:
    void Relay(AdEvents::AdSignal& from, const std::string& eventName, AdEvents::AdSignal AdsCallbacks::*to);
    void OnBannerLoadFailedEvent(const std::string& adUnitId, const AdError& error);
    Routine RetryLoadAfterDelay(std::string adUnitId, float delay);

    Subscriptions _subscriptions;
    int _retryAttempt = 0;
};

} // namespace lanternook
