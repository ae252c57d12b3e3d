/*
 * Passes the ad service's banner events on to analytics and then to the game's callbacks, and asks
 * again for banners that failed to load. The constructor sets up all the subscriptions, and the
 * remaining public methods hand their unit's id to the service. One failure count is shared by all
 * banner ids and sets the wait before each retry.
 */
#include "game/monetization/ads_sdk/handlers/halvo_banner.h"

#include "engine/core/strings.h"
#include "game/monetization/ads_sdk/halvo_coroutine_helper.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/handlers/ad_reports.h"

namespace lanternook {

HalvoBanner::HalvoBanner() {
    AdEvents& events = Device::Ads().Events(AdFormat::Banner);
    Relay(events.loaded, "banner_loaded", &AdsCallbacks::OnAdLoadedEvent);
    Relay(events.clicked, "banner_clicked", &AdsCallbacks::OnAdClickedEvent);
    Relay(events.revenuePaid, "banner_ad_revenue_paid", &AdsCallbacks::OnAdRevenuePaidEvent);
    Relay(events.expanded, "banner_expanded", &AdsCallbacks::OnAdExpandedEvent);
    Relay(events.collapsed, "banner_collapsed", &AdsCallbacks::OnAdCollapsedEvent);
    // Subscribed apart from the others, because a failure carries an `AdError` in place of an
    // `AdInfo` and also has to start a retry.
    _subscriptions.Add(events.loadFailed, Bind(&HalvoBanner::OnBannerLoadFailedEvent));
}

void HalvoBanner::Relay(AdEvents::AdSignal& from, const std::string& eventName, AdEvents::AdSignal AdsCallbacks::*to) {
    // The name is captured by value, since the parameter is a temporary that is gone by the time
    // an event arrives. `to` picks the callback member to raise, so one lambda serves all five
    // signals.
    _subscriptions.Add(from, Bind([this, eventName, to](const std::string& adUnitId, const AdInfo& ad) {
                           SendEvent(eventName, AdParameters(adUnitId, ad));
                           (callbacks.*to)(adUnitId, ad);
                       }));
}

void HalvoBanner::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    HalvoAnalytics::SendEvent(eventName, parameters);
}

void HalvoBanner::CreateBanner(const AdUnit& adUnit) const {
    Device::Ads().CreateBanner(adUnit.AdUnitId);
}

void HalvoBanner::LoadBanner(const AdUnit& adUnit) const {
    HalvoLog::Log("Loading banner ad unit: " + adUnit.AdUnitId, "HalvoAds");
    Device::Ads().Load(AdFormat::Banner, adUnit.AdUnitId);
}

void HalvoBanner::ShowBanner(const AdUnit& adUnit) const {
    Device::Ads().ShowBanner(adUnit.AdUnitId);
}

void HalvoBanner::HideBanner(const AdUnit& adUnit) const {
    Device::Ads().HideBanner(adUnit.AdUnitId);
}

void HalvoBanner::DestroyBanner(const AdUnit& adUnit) const {
    Device::Ads().DestroyBanner(adUnit.AdUnitId);
}

void HalvoBanner::SetBannerBackgroundColor(const AdUnit& adUnit, Color color) const {
    Device::Ads().SetBannerBackground(adUnit.AdUnitId, color);
}

Rect HalvoBanner::GetBannerLayout(const AdUnit& adUnit) const {
    return Device::Ads().BannerLayout(adUnit.AdUnitId);
}

void HalvoBanner::OnBannerLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    constexpr int MostDoublings = 6;
    // Failures of banner A, then B, then A again count as 1, 2 and 3. There is no limit on the
    // number of retries.
    HalvoCoroutineHelper::StartCoroutine(RetryLoadAfterDelay(adUnitId, BackOffSeconds(++_retryAttempt, MostDoublings)));
    callbacks.OnAdLoadFailedEvent(adUnitId, error);
}

// Takes its own copy of the id, which must last beyond the event that started the wait.
Routine HalvoBanner::RetryLoadAfterDelay(std::string adUnitId, float delay) {
    co_await Seconds{delay};
    HalvoLog::Log(Format("Loading banner ad unit: {} Retry Attempt: {}", adUnitId, _retryAttempt), "Ads");
    Device::Ads().Load(AdFormat::Banner, adUnitId);
}

} // namespace lanternook
