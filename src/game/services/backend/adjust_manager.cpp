/*
 * Starts the attribution SDK and carries what it learns into analytics and stored preferences. The
 * constructor starts it with the first session delayed; SetUserConsent ends that delay, passes the
 * answer on and asks for the attribution, which OnAttribution sends to analytics. A changed
 * campaign arrives by another path, AttributionChangedDelegate, which stores it and fires an event
 * on the global bus.
 */
#include "game/services/backend/adjust_manager.h"

#include "device/attribution.h"
#include "device/settings.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/halvo_crashlytic.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/backend/firebase_manager.h"

namespace lanternook {
namespace {

constexpr std::string_view Tag = "Adjust";

void OnAdId(const std::string& adId) {
    FirebaseManager::SetUserProperty("adjust_id", adId);
    HalvoLog::Log("adjust_id: " + adId, Tag);
}

void OnAttribution(const std::optional<AttributionInfo>& attribution) {
    // Asked for before the null check, so the id is passed on even when there is no attribution.
    Device::Attribution().RequestAdId(OnAdId);
    if (!attribution) {
        HalvoCrashlytic::SendNonFatalLog("Adjust Attribution is null");
        HalvoCrashlytic::SendNonFatalException(std::runtime_error("The attribution service gave no attribution"));
        return;
    }
    const auto& [network, campaign, adGroup, creative] = *attribution;
    HalvoLog::Log(Format("Adjust Attribution Info: Network: {} Campaign: {} Ad Group: {} Creative: {}", network,
                         campaign, adGroup, creative),
                  Tag);
    HalvoAnalytics::SendEvent(
        "adjust_campaign_response",
        {{"network", network}, {"campaign", campaign}, {"ad_group", adGroup}, {"creative", creative}});
}

} // namespace

AdjustManager::AdjustManager() {
    Device::Attribution().Start({
        .appToken = Settings::Get().attributionAppToken,
        .isProduction = true,
        .delaysFirstSession = true,
        .onAttributionChanged = AttributionChangedDelegate,
    });
    HalvoLog::Log("Adjust SDK initialized.", "SDK");
    HalvoLog::Log("AdjustSDK Initialized.", "ReleaseTest");
    _isAdjustInitialized = true;
}

void AdjustManager::SetUserConsent(bool hasConsent) {
    HalvoLog::Log("Adjust Attribution Info: " + ToText(hasConsent), Tag);
    // The delay ends whether consent was given or refused; the answer itself travels in the next
    // call.
    Device::Attribution().EndFirstSessionDelay();
    Device::Attribution().TrackMeasurementConsent(hasConsent);
    Device::Attribution().RequestAttribution(OnAttribution);
}

void AdjustManager::AttributionChangedDelegate(const AttributionInfo& attribution) {
    // An unchanged campaign stops here, so its event status is not reset and the event is not
    // fired again.
    if (!PlayerPrefsManager::IsAdjustCampaignChanged(attribution.campaign))
        return;
    // Both values are stored before the event is fired, because the event itself carries no data
    // about the campaign.
    PlayerPrefsManager::SetAdjustCampaignEventStatus(0);
    PlayerPrefsManager::SetAdjustCampaignName(attribution.campaign);
    GlobalBus().Fire<AdjustAttributionChangedEvent>();
}

} // namespace lanternook
